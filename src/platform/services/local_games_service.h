#pragma once

#include "platform/data_folder.h"
#include "platform/services/games_service.h"
#include "platform/services/local_provider.h"

namespace pg {

/// A local player, whose saved games are files of the cloud folder. The latest commit wins.
class LocalGamesService : public GamesService, public Owner {
 public:
  LocalGamesService(DataFolder& cloudFolder, const OutsideOptions& options) : folder_(cloudFolder), options_(options) {}

  void Initialize(bool enableSavedGames) override { savedGamesEnabled_ = enableSavedGames; }
  void Authenticate(std::function<void(bool)> done) override;
  void SignOut() override { authenticated_ = false; }
  bool IsAuthenticated() const override { return authenticated_; }
  std::string UserName() const override;
  Sprite Avatar() const override;

  void OpenWithAutomaticConflictResolution(const std::string& name, DataSource, ConflictResolutionStrategy,
                                           MetadataCallback done) override;
  void ReadBinaryData(const SavedGameMetadata& game, BytesCallback done) override;
  void CommitUpdate(const SavedGameMetadata& game, std::string bytes, MetadataCallback done) override;

 private:
  SavedGameRequestStatus AccessTo(const SavedGameMetadata& game) const;

  DataFolder& folder_;
  const OutsideOptions& options_;
  bool savedGamesEnabled_ = false;
  bool authenticated_ = false;
};

}  // namespace pg
