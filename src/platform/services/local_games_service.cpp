/*
 * Answers sign-in and saved-game requests, with files of a folder as the saved games. A saved-game
 * request first waits out its delay in AnswerLater, and then AccessTo decides whether it may go
 * on. Reads and commits move on to the writer through OnTheWriter, and their outcome comes back
 * through the engine's mailbox. The access check reads the service's own state, so it is made
 * before the hop to the writer.
 */
#include "platform/services/local_games_service.h"

#include "engine/engine.h"

namespace pg {

using Status = SavedGameRequestStatus;

void LocalGamesService::Authenticate(std::function<void(bool)> done) {
  AnswerLater(*this, options_.signIn, [this, done = std::move(done)] {
    // A failed attempt also ends an earlier successful sign-in.
    authenticated_ = !options_.signIn.failing;
    done(authenticated_);
  });
}

// The local player has no account name, so the profile calls them a gardener in their own language.
std::string LocalGamesService::UserName() const { return {}; }

Sprite LocalGamesService::Avatar() const { return authenticated_ ? LoadSprite("services/avatar") : Sprite(); }

void LocalGamesService::OpenWithAutomaticConflictResolution(const std::string& name, DataSource,
                                                            ConflictResolutionStrategy, MetadataCallback done) {
  // Copied, since the caller's name may be gone when the answer is due. No file is touched: a game
  // never committed opens with Success too.
  const SavedGameMetadata game{name};
  AnswerLater(*this, options_.savedGames, [this, game, done = std::move(done)] { done(AccessTo(game), game); });
}

void LocalGamesService::ReadBinaryData(const SavedGameMetadata& game, BytesCallback done) {
  AnswerLater(*this, options_.savedGames, [this, game, done = std::move(done)]() mutable {
    // Checked after the delay, so a sign-out in the meantime gives AuthenticationError.
    const Status access = AccessTo(game);
    if (access != Status::Success) return done(access, {});
    OnTheWriter<std::pair<Status, std::string>>(
        [name = game.name](DataFolder& folder) {
          // A missing file is a game never committed and reads as Success without bytes. A file
          // that exists but cannot be read also gives no bytes, with InternalError, so callers
          // must look at the status before they take empty bytes for a new game.
          if (!folder.Exists(name)) return std::pair{Status::Success, std::string()};
          const auto bytes = folder.Read(name);
          return std::pair{bytes ? Status::Success : Status::InternalError, bytes.value_or("")};
        },
        [done = std::move(done)](std::pair<Status, std::string> read) { done(read.first, read.second); });
  });
}

void LocalGamesService::CommitUpdate(const SavedGameMetadata& game, std::string bytes, MetadataCallback done) {
  AnswerLater(*this, options_.savedGames, [this, game, bytes = std::move(bytes), done = std::move(done)]() mutable {
    const Status access = AccessTo(game);
    if (access != Status::Success) return done(access, game);
    OnTheWriter<Status>(
        [name = game.name, bytes = std::move(bytes)](DataFolder& folder) {
          return folder.Write(name, bytes) ? Status::Success : Status::InternalError;
        },
        [game, done = std::move(done)](Status written) { done(written, game); });
  });
}

template <class Result, class Done>
void LocalGamesService::OnTheWriter(std::function<Result(DataFolder&)> access, Done done) {
  // The folder is captured by itself, not through `this`, so a commit already posted is still
  // written when the service is gone; only `done` is tied to the service, by Guard. The folder
  // must outlive the writer's tasks.
  writer_.Post([&folder = folder_, access = std::move(access), mailbox = Engine::Get().mailbox(),
                done = Guard(this, std::move(done))]() mutable {
    // The capture's initializer runs `access` here on the writer. Called in the body instead, it
    // would do the disk work wherever the mailbox is emptied.
    mailbox->Post([done = std::move(done), result = access(folder)]() mutable { done(std::move(result)); });
  });
}

Status LocalGamesService::AccessTo(const SavedGameMetadata& game) const {
  if (!authenticated_) return Status::AuthenticationError;
  // The name serves as a file name: "slot1" passes, while "a/b", "my save" and an empty name give
  // BadInputError.
  if (game.name.empty() || game.name.find_first_of("/ ") != std::string::npos) return Status::BadInputError;
  return savedGamesEnabled_ && !options_.savedGames.failing ? Status::Success : Status::InternalError;
}

}  // namespace pg
