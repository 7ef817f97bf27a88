#pragma once
class LocalEngineAnalytics;
class LocalGameEventsService;
class LocalAttributionService;
class LocalSocialSdk;

// The four analytics services of this machine, one each per process.
class AnalyticsServices {
public:
    static LocalEngineAnalytics& Engine();
    static LocalGameEventsService& GameEvents();
    static LocalAttributionService& Attribution();
    static LocalSocialSdk& Social();
    // Every service back to its state at start (a new process in tests).
    static void Reset();
};
