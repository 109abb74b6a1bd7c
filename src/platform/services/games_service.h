#pragma once

#include <functional>
#include <string>

#include "engine/graphics/sprite.h"

namespace pg {

enum class SavedGameRequestStatus { Success, TimeoutError, InternalError, AuthenticationError, BadInputError };
enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };
enum class ConflictResolutionStrategy { UseMostRecentlySaved, UseLongestPlaytime };

/// Stands for an opened saved game.
struct SavedGameMetadata {
  std::string name;
};

/// The player's account and saved games. Its answers come on the main thread, in a later frame.
class GamesService {
 public:
  using MetadataCallback = std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>;
  /// A saved game that was never committed has no bytes.
  using BytesCallback = std::function<void(SavedGameRequestStatus, const std::string& bytes)>;

  virtual ~GamesService() = default;

  virtual void Initialize(bool enableSavedGames) = 0;
  virtual void Authenticate(std::function<void(bool success)> done) = 0;
  virtual void SignOut() = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual std::string UserName() const = 0;
  /// Empty until the picture has arrived.
  virtual Sprite Avatar() const = 0;

  virtual void OpenWithAutomaticConflictResolution(const std::string& name, DataSource source,
                                                   ConflictResolutionStrategy strategy, MetadataCallback done) = 0;
  virtual void ReadBinaryData(const SavedGameMetadata& game, BytesCallback done) = 0;
  virtual void CommitUpdate(const SavedGameMetadata& game, std::string bytes, MetadataCallback done) = 0;
};

}  // namespace pg
