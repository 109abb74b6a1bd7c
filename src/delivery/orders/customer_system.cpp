/*
 * Runs a countdown for each order of the level and seats a customer when it ends. SetLevelsOrder
 * stores the orders with their timers and starts one Appear routine for each; a routine waits for
 * its timer, then for a free table, then for the walk in before the order is shown. A repeating
 * check cuts the wait short when the tables allow it.
 */
#include "delivery/orders/customer_system.h"

#include <algorithm>

#include "delivery/art.h"
#include "delivery/data/level_loader.h"
#include "delivery/tutorials/lessons.h"

namespace pg::FlowerDelivery {
namespace {

constexpr float kBringForwardPeriod = 2;
constexpr int kRedraws = 5;

int RandomCustomer() { return Random::Game().Int(0, kCustomerKinds); }

bool TutorialLeads() { return IsDue(Lesson::First) || IsDue(Lesson::Paint); }

}  // namespace

void CustomerSystem::OnStart() {
  if (!TutorialLeads()) SetLevelsOrder(CurrentLevel().ordersList);
  Every(kBringForwardPeriod, kBringForwardPeriod, [this] {
    if (tables_.CheckExistingFreeTables()) CheckNextOrder();
  });
}

void CustomerSystem::SetLevelsOrder(std::vector<OrdersInfo> orders) {
  // The first list that is not empty wins; later calls change nothing, so running routines keep
  // valid indexes.
  if (!ordersInfo_.empty() || orders.empty()) return;
  ordersInfo_ = std::move(orders);
  if (TutorialLeads()) ordersInfo_.front().orderAppearanceTime = 0;
  // The timers must all be in place before the routines start, as each one reads its own by index.
  for (const OrdersInfo& order : ordersInfo_) customersTimers_.push_back(order.orderAppearanceTime);
  for (int i = 0; i < std::ssize(ordersInfo_); ++i) StartRoutine(Appear(i));
}

Routine CustomerSystem::Appear(int index) {
  while (customersTimers_[index] > 0) {
    co_await NextFrame{};
    customersTimers_[index] -= Time::delta();
  }
  TableController* table = tables_.ReturnFreeTable();
  while (!table) {
    co_await NextFrame{};
    table = tables_.ReturnFreeTable();
  }
  // Nothing is awaited between finding the table and seating the customer, so no other Appear
  // routine can step in between.
  CustomerController& customer = table->SetCustomerAndOrder(CheckUniqueCustomer());
  customer.WalkIn();
  co_await RealSeconds{CustomerController::kWalkInSeconds};
  customer.SpawnOrderWithCustomer(ordersInfo_[index]);
}

void CustomerSystem::CheckNextOrder() {
  const auto waiting = std::ranges::find_if(customersTimers_, [](float seconds) { return seconds > 0; });
  // Picks the first running timer in list order, not the shortest. Its routine sees the 0 and
  // moves on.
  if (waiting != customersTimers_.end()) *waiting = 0;
}

bool CustomerSystem::CheckCustomersId(int id) const {
  return std::ranges::count(tables_.ReturnCustomersIds(), id) == 0;
}

int CustomerSystem::CheckUniqueCustomer() const {
  int kind = RandomCustomer();
  // After five redraws a kind that is already present is accepted, so the search always ends.
  for (int i = 0; i < kRedraws && !CheckCustomersId(kind); ++i) kind = RandomCustomer();
  return kind;
}

}  // namespace pg::FlowerDelivery
