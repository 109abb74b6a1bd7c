#pragma once

#include <vector>

#include "delivery/art.h"
#include "delivery/data/level_data.h"
#include "engine/engine.h"

namespace pg::FlowerDelivery {

class TableController;

/// One place of a customer's bubble: a potted flower, ticked once it stands on the table.
class ConsumerOrderPanel : public Component {
 public:
  ConsumerOrderPanel();

  void SetDataToOrderPanel(const OrderContents& line);
  void SetCompleteOrder();
  bool CheckCompletionFlower() const { return completedImage_.active(); }
  void ShowHideOrderPanel(bool isHidden) { object().SetActive(!isHidden); }

 private:
  PottedFlower& picture_;
  Object& completedImage_;
};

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
  std::vector<ConsumerOrderPanel*> ordersPanels_;
  int maxScore_ = 0;
};

}  // namespace pg::FlowerDelivery
