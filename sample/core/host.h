// A small printer driver core: everything that the library gets from its host, for one thread.
#pragma once

#include "common/host/host_lock.h"
#include "sample/core/call_log.h"
#include "sample/core/capabilities.h"
#include "sample/core/printer.h"
#include "sample/core/services.h"

namespace vasko::sample {

class Host {
 public:
  Host() {
    InitializeCriticalSection(&lock.section);
    lock.initialized = true;
  }
  ~Host() { DeleteCriticalSection(&lock.section); }

  bool IsLockHeld() const { return lock.section.RecursionCount != 0; }

  class Databases final : public PrintDatabasesIF {
   public:
    explicit Databases(Host& host) : host_(host) {}

   private:
    CapsDB* DoGetCapsDB() override { return host_.Answer("GetCapsDB", &host_.caps); }
    LangDB* DoGetLangDB() override { return host_.Answer("GetLangDB", &host_.wordings); }
    PaperDB* DoGetPaperDB() override { return host_.Answer("GetPaperDB", &host_.papers); }
    PluginHostIF* DoGetPluginHost() override { return host_.Answer("GetPluginHost", &host_.plugins); }
    const UIOptions* DoGetUIOptions() override { return host_.Answer("GetUIOptions", &host_.ui_options); }

    Host& host_;
  };

  class Event final : public HookEventParamIF {
   public:
    explicit Event(Host& host) : host_(host) {}

   private:
    PrintDatabasesIF* DoGetPrintDatabases() override {
      return host_.Answer("GetPrintDatabases", &host_.databases);
    }
    ValueProtectorIF* DoGetValueProtector() override {
      return host_.Answer("GetValueProtector", &host_.protector);
    }
    JobValueStoreIF* DoGetJobValueStore() override {
      return host_.Answer("GetJobValueStore", &host_.job_values);
    }

    Host& host_;
  };

  CallLog log;
  // Names the one getter above that answers null, such as "GetLangDB".
  std::string withheld;

  CriticalSectionLock lock{};
  Printer printer{log};
  Capabilities caps{log};
  Wordings wordings{log};
  Papers papers{log};
  Plugins plugins{log};
  UIOptions ui_options{};
  Databases databases{*this};
  Protector protector{log};
  JobValues job_values{log};
  Event event{*this};

 private:
  template <class T>
  T* Answer(std::string_view operation, T* object) {
    log.Called(operation);
    return operation == withheld ? nullptr : object;
  }
};

}  // namespace vasko::sample
