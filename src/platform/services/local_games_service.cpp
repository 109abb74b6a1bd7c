#include "platform/services/local_games_service.h"

namespace pg {

using Status = SavedGameRequestStatus;

void LocalGamesService::Authenticate(std::function<void(bool)> done) {
  AnswerLater(*this, options_.signIn, [this, done = std::move(done)] {
    authenticated_ = !options_.signIn.failing;
    done(authenticated_);
  });
}

// The local player has no account name, so the profile calls them a gardener in their own language.
std::string LocalGamesService::UserName() const { return {}; }

Sprite LocalGamesService::Avatar() const { return authenticated_ ? LoadSprite("services/avatar") : Sprite(); }

void LocalGamesService::OpenWithAutomaticConflictResolution(const std::string& name, DataSource,
                                                            ConflictResolutionStrategy, MetadataCallback done) {
  const SavedGameMetadata game{name};
  AnswerLater(*this, options_.savedGames, [this, game, done = std::move(done)] { done(AccessTo(game), game); });
}

void LocalGamesService::ReadBinaryData(const SavedGameMetadata& game, BytesCallback done) {
  AnswerLater(*this, options_.savedGames, [this, game, done = std::move(done)] {
    const Status access = AccessTo(game);
    if (access != Status::Success || !folder_.Exists(game.name)) return done(access, {});
    const auto bytes = folder_.Read(game.name);
    done(bytes ? Status::Success : Status::InternalError, bytes.value_or(""));
  });
}

void LocalGamesService::CommitUpdate(const SavedGameMetadata& game, std::string bytes, MetadataCallback done) {
  AnswerLater(*this, options_.savedGames, [this, game, bytes = std::move(bytes), done = std::move(done)] {
    const Status access = AccessTo(game);
    if (access != Status::Success) return done(access, game);
    done(folder_.Write(game.name, bytes) ? Status::Success : Status::InternalError, game);
  });
}

Status LocalGamesService::AccessTo(const SavedGameMetadata& game) const {
  if (!authenticated_) return Status::AuthenticationError;
  if (game.name.empty() || game.name.find_first_of("/ ") != std::string::npos) return Status::BadInputError;
  return savedGamesEnabled_ && !options_.savedGames.failing ? Status::Success : Status::InternalError;
}

}  // namespace pg
