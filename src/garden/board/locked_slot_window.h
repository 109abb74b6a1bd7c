#pragma once

#include "engine/engine.h"

namespace pg {

enum class SlotKind { Bed, Pot };

/// Tells at which level the next bed or pot opens or, when levels open no more, offers one from the shop.
class LockedSlotWindow : public Component {
 public:
  LockedSlotWindow(SlotKind kind, Object& panel);

  /// The shop gives it its action.
  Button* buyBtn = nullptr;

 protected:
  void OnEnable() override;

 private:
  SlotKind kind_;
  Object& openFlowerbed_;
  Object& buyFlowerbed_;
  Label* topText_ = nullptr;
};

Object& AddLockedSlotWindow(Object& windows, SlotKind kind);

}  // namespace pg
