#pragma once

#include <string>

#include "engine/base/task.h"
#include "engine/scene/object.h"

namespace pg {

/// The gate that every network action asks first.
class InternetConnectionController : public Singleton<InternetConnectionController> {
 public:
  static bool CheckInternetConnection();
  /// Also shows the no-connection window when the answer is no.
  static bool CheckInternetConnectionAndSpawnWindow();
  /// Adds the window to the active scene's windows, unless it is open already.
  static void SpawnNoInternetWindow();

  /// The start of a page's text; empty when the page does not come.
  Task<std::string> GetHtmlFromUri(std::string address);
};

/// Says that there is no network. It exists only while it is open.
class NoInternetConnectionWindow : public Singleton<NoInternetConnectionWindow> {
 public:
  NoInternetConnectionWindow();
  void CloseCanvas();
};

/// Opens the app's page in the store if the gate lets it; false if not.
bool OpenStorePage();

}  // namespace pg
