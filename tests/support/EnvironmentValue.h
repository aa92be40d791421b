#pragma once
// Sets one environment variable for the life of the object and puts the old value back.

#include <QByteArray>
#include <QtGlobal>

namespace mesk::testing {

class EnvironmentValue {
  public:
    EnvironmentValue(const char* name, const char* value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        value ? qputenv(name, value) : qunsetenv(name);
    }
    ~EnvironmentValue() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

  private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

} // namespace mesk::testing
