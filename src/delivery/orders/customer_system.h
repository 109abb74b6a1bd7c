#pragma once

#include <vector>

#include "delivery/data/level_data.h"
#include "delivery/orders/table.h"
#include "engine/engine.h"

namespace pg::FlowerDelivery {

/// Sends each order's customer in at its time, or earlier when the shop stands empty.
class CustomerSystem : public Component {
 public:
  explicit CustomerSystem(TablesSystem& tables) : tables_(tables) {}

  /// Starts the orders' clocks. A tutorial that is due does this itself, when it is ready for a customer.
  void SetLevelsOrder(std::vector<OrdersInfo> orders);

 protected:
  void OnStart() override;

 private:
  Routine Appear(int index);
  void CheckNextOrder();
  /// Nobody of this kind is in the shop.
  bool CheckCustomersId(int id) const;
  int CheckUniqueCustomer() const;

  TablesSystem& tables_;
  std::vector<OrdersInfo> ordersInfo_;
  std::vector<float> customersTimers_;
};

}  // namespace pg::FlowerDelivery
