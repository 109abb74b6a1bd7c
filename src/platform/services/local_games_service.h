#pragma once

#include "platform/data_folder.h"
#include "platform/services/games_service.h"
#include "platform/services/local_provider.h"
#include "platform/services/report_thread.h"

namespace pg {

/// A local player, whose saved games are files of the cloud folder. The latest commit wins.
///
/// The files are read and written in order by the writer, never by the thread that draws: a cloud folder may lie on a
/// slow disk or across a network. Each answer comes in a later frame, with the outcome on the disk.
class LocalGamesService : public GamesService, public Owner {
 public:
  LocalGamesService(DataFolder& cloudFolder, ReportThread& writer, const OutsideOptions& options)
      : folder_(cloudFolder), writer_(writer), options_(options) {}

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

  /// Runs `access` on the writer, and hands what it found to `done` in a later frame while the service lives.
  template <class Result, class Done>
  void OnTheWriter(std::function<Result(DataFolder&)> access, Done done);

  DataFolder& folder_;
  ReportThread& writer_;
  const OutsideOptions& options_;
  bool savedGamesEnabled_ = false;
  bool authenticated_ = false;
};

}  // namespace pg
