/*
 * Changes a button's picture and text colour together, and in two of the methods whether it can be
 * pressed as well.
 */
#include "frame/windows/change_sprite_btn.h"

#include "engine/ui/button.h"

namespace pg {

void ChangeSpriteBtn::SetActiveSprite() {
  spriteBtn.sprite = activeSpriteBtn;
  SetTextColor(activeColor);
}

void ChangeSpriteBtn::SetBlockSprite() {
  spriteBtn.sprite = blockSpriteBtn;
  SetTextColor(disableColor);
}

void ChangeSpriteBtn::MakeBtnInteractableAndChangeSprite() {
  // The object must carry a Button, which is dereferenced unchecked. The two plain sprite methods
  // do without one.
  object().Get<Button>()->interactable = true;
  SetActiveSprite();
}

void ChangeSpriteBtn::MakeBtnNotInteractableAndChangeSprite() {
  object().Get<Button>()->interactable = false;
  SetBlockSprite();
}

void ChangeSpriteBtn::SetTextColor(Color color) {
  if (buttonText) buttonText->color = color;
}

}  // namespace pg
