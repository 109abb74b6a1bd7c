#pragma once

#include <vector>

#include "delivery/data/level_data.h"
#include "engine/engine.h"

namespace pg::FlowerDelivery {

class TableController;

/// A customer and their speech bubble, from walking in to walking out.
class CustomerController : public Component {
 public:
  static constexpr float kWalkInSeconds = 0.75f;

  CustomerController(int kind, TableController& table);

  void WalkIn();
  /// Shows the order and puts it on the table.
  void SpawnOrderWithCustomer(const OrdersInfo& order);
  void SetCompletedFlower(int line);
  /// Scores the order and leaves.
  void CompleteOrder();

  const int customerId;

 private:
  void FillBubble(const std::vector<OrderContents>& lines);
  Routine Leave();

  TableController& table_;
  Image& figure_;
  Object& bubble_;
  std::vector<Object*> ticks_;
  int maxScore_ = 0;
};

}  // namespace pg::FlowerDelivery
