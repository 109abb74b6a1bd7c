#pragma once

namespace pg {

/// The highest flower level as the preferences hold it; it can be read in any scene.
int StoredPlayerLevel();
/// The same, kept within the levels that exist, so that it can index a table.
int PlayerLevel();

}  // namespace pg
