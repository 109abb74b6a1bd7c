#pragma once

namespace pg {

class Object;

/// Adds the persistent singletons of the start-up and outside services, unless they are there already.
void AddServices();

/// Adds the garden's share: the update, rate-us and waiting windows.
void AddServicesToGarden(Object& scripts, Object& windowsParent);

}  // namespace pg
