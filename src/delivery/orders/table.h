#pragma once

#include <array>
#include <vector>

#include "delivery/art.h"
#include "delivery/orders/customer.h"
#include "delivery/orders/order_matcher.h"
#include "engine/engine.h"

namespace pg::FlowerDelivery {

/// One table: seats a customer, takes what is dropped on it and shows how far the order has come.
class TableController : public Component {
 public:
  TableController();

  void SetTableAvailability(bool inUse);
  void HideAndShowOrderTable(bool status) { tablePanel_.SetActive(status); }
  CustomerController& SetCustomerAndOrder(int kind);
  void SetOrderContentsToTable(const std::vector<OrderContents>& lines);
  void HidePotAndFlowerAfterCompletionOrder();
  /// Floats the points of a served order up from the table.
  void ShowScore(int score);

  void SetPotToOrder(int potIndex);
  void SetPotColorToOrder(int paintIndex);
  /// True when the table has taken the flower.
  bool SetFlowerToOrder(int flowerIndex);

  const OrderMatcher& order() const { return order_; }
  bool available() const { return available_; }
  /// Where a hand should point to bring something here.
  Object& tablePanel() const { return tablePanel_; }

  /// A customer stands here or is on the way.
  bool isBusy = false;
  Handle<CustomerController> currentCustomer;

 private:
  struct SlotView {
    Object* mat;
    PottedFlower* picture;
    ParticleSystem* sparkles;
  };

  /// Lays out one mat for each line of the order.
  void SetAlignment(int orderCount);
  /// Sounds and shows the outcome of a drop, and tells whether it was taken.
  bool Present(const DropResult& result, const char* sound);

  Object& customerPanel_;
  Object& tablePanel_;
  Object& blockSprite_;
  std::array<SlotView, kMaxOrderLines> slots_{};
  OrderMatcher order_;
  bool available_ = false;
};

/// The level's three tables, of which the level data puts some in use.
class TablesSystem : public Component {
 public:
  /// The table of the first level and of the paint tutorial.
  static constexpr int kMiddleTable = 1;

  explicit TablesSystem(Object& parent);

  void SetStartLevelData(int countOfAvailableTables);
  /// Reserves the first free table; null when there is none.
  TableController* ReturnFreeTable();
  /// Whether every table in use is free.
  bool CheckExistingFreeTables() const;
  std::vector<int> ReturnCustomersIds() const;
  /// The first table with a customer, for hints.
  TableController* ReturnAvailableTable() const;

  std::array<TableController*, kTableCount> tables{};
};

}  // namespace pg::FlowerDelivery
