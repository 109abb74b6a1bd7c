/*
 * Implements the analytics, ad mediation and social interfaces on top of an AnalyticsJournal,
 * which each class holds by reference and which must outlive them. LocalAnalytics and
 * LocalSocialSdk also answer requests: they are Owners, so that pending answers end with them, and
 * they refer to their ServiceConditions instead of copying them, so that a change counts from the
 * next answer on. The other classes keep no state besides the journal.
 */
#pragma once

#include "platform/services/analytics_journal.h"
#include "platform/services/companion_sdks.h"
#include "platform/services/local_provider.h"

namespace pg {

/// Writes the game's events, and what is known of its player, to the journal.
class LocalAnalytics : public AnalyticsService, public Owner {
 public:
  LocalAnalytics(AnalyticsJournal& journal, const ServiceConditions& conditions)
      : journal_(journal), conditions_(conditions) {}

  void CheckDependencies(std::function<void(const std::string&)> done) override;
  void RequestInstanceId(std::function<void(Completion, const std::string&)> done) override;
  // While off, LogEvent and the setters that use it drop their entries for good; nothing is kept
  // for later. CheckDependencies and RequestInstanceId answer all the same.
  void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
  void SetUserId(std::string_view id) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;
  void SetVisitTimeout(std::chrono::minutes timeout) override;
  void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;

 private:
  AnalyticsJournal& journal_;
  const ServiceConditions& conditions_;
  // On from the start, so events logged before the first SetCollectionEnabled are written.
  bool collecting_ = true;
};

/// Writes the publisher's events to the journal.
class LocalPublisherAnalytics : public PublisherAnalytics {
 public:
  explicit LocalPublisherAnalytics(AnalyticsJournal& journal) : journal_(journal) {}

  void GameStart() override;
  void ReportLevel(LevelReport report, int level, int attempt, int score, std::string_view collection) override;
  // Nothing is drawn here, so there is nothing to hide.
  void HideDebugOverlay() override {}

 private:
  AnalyticsJournal& journal_;
};

/// Notes its start in the journal.
class LocalFurtherAnalytics : public FurtherAnalytics {
 public:
  explicit LocalFurtherAnalytics(AnalyticsJournal& journal) : journal_(journal) {}
  void Initialize() override { journal_.Append("further_analytics", "initialize"); }

 private:
  AnalyticsJournal& journal_;
};

/// Notes its start in the journal, leaving the key out.
class LocalAdMediation : public AdMediation {
 public:
  explicit LocalAdMediation(AnalyticsJournal& journal) : journal_(journal) {}
  void Initialize(const Settings& settings) override;

 private:
  AnalyticsJournal& journal_;
};

/// Notes each activation in the journal.
class LocalSocialSdk : public SocialSdk, public Owner {
 public:
  LocalSocialSdk(AnalyticsJournal& journal, const ServiceConditions& conditions)
      : journal_(journal), conditions_(conditions) {}

  bool IsInitialized() const override { return initialized_; }
  void Initialize(std::function<void()> done) override;
  // Written whether or not Initialize has succeeded; keeping to that order is up to the caller.
  void ActivateApp() override { journal_.Append("social", "activate_app"); }

 private:
  AnalyticsJournal& journal_;
  const ServiceConditions& conditions_;
  // Stays false until the answer to Initialize is due, and turns false again if a later start
  // fails.
  bool initialized_ = false;
};

}  // namespace pg
