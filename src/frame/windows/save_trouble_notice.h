#pragma once

#include <string>

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/scene/object.h"

namespace pg {

/// Tells the player, over every scene, while their progress does not reach the disk and why, and for a moment of any
/// other write that failed on its way somewhere.
class SaveTroubleNotice : public Singleton<SaveTroubleNotice> {
 public:
  static constexpr float kToldSeconds = 6;

  SaveTroubleNotice();

  /// Shows the localized text with the cause of the failure for a few seconds, unless the progress is not being saved.
  static void Tell(std::string_view textKey, const std::string& trouble, std::string_view picture);
  /// The player's words for why a write failed: the system's `trouble`, such as "No space left on device".
  static std::string Cause(const std::string& trouble);

 protected:
  void Update() override;

 private:
  void Say(std::string_view picture, const std::string& key, const std::string& trouble);

  Object& panel_;
  Label& text_;
  Image* icon_;
  std::string toldPicture_;
  std::string toldKey_;
  std::string toldTrouble_;
  float toldSecondsLeft_ = 0;
  std::string shownKey_;
  std::string shownTrouble_;
};

}  // namespace pg
