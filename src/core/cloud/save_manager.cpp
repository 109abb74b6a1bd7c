#include "core/cloud/save_manager.h"

namespace pg {

void SaveManager::SaveDataToCloud() {}

}  // namespace pg
