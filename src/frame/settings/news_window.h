#pragma once

#include "engine/graphics/label.h"

namespace pg {

/// Tells of the latest events.
class NewsWindowController : public Component {
 public:
  NewsWindowController();

 protected:
  void OnEnable() override;

 private:
  Label* deskText_;
};

}  // namespace pg
