#pragma once

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"

namespace pg {

/// Switches a button between its active and its blocked look.
class ChangeSpriteBtn : public Component {
 public:
  ChangeSpriteBtn(Image& image, Sprite blocked)
      : spriteBtn(image), blockSpriteBtn(std::move(blocked)), activeSpriteBtn(image.sprite) {}

  void SetActiveSprite();
  void SetBlockSprite();
  void MakeBtnInteractableAndChangeSprite();
  void MakeBtnNotInteractableAndChangeSprite();
  void SetTextColor(Color color);

  Image& spriteBtn;
  Sprite blockSpriteBtn;
  Sprite activeSpriteBtn;
  /// May be null.
  Label* buttonText = nullptr;
  Color disableColor{1, 1, 1, 0.6f};
  Color activeColor;
};

}  // namespace pg
