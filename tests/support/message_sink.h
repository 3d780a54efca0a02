// ShowError's messages as the tests take them, one QString each, through
// the one sink shape of the program's reports (source, text).
#pragma once

#include <QString>
#include <functional>
#include <string_view>
#include <utility>

#include "platform/win/failure_report.h"

inline platform::ReportSink messagesTo(std::function<void(const QString&)> take) {
  return [take = std::move(take)](std::string_view /*source: ShowError*/, std::string_view text) {
    take(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  };
}
