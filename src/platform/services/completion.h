#pragma once

namespace pg {

/// How a request to a service ended.
enum class Completion { Completed, Canceled, Faulted };

}  // namespace pg
