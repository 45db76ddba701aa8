/// \file
/// \brief Whether a value stored as the data service's "host" or "port" setting can be used by
/// the HTTP client at all.
#pragma once

#include <string>

namespace qel {

/// The port as the runtime configuration holds it: its leading digits, 0 without any. A value
/// too long for a port is -1, so a request fails instead of wrapping around.
int ServicePort(const std::wstring &text);

/// The message that refuses a value of the setting "host" or "port" that no request could use
/// (a host basekit::HttpClient::IsPlainHost refuses, a port that is not a whole number from 1 to
/// 65535), in the words of the settings page; empty for a usable value and for any other setting.
/// Stored, such a value would make every later request fail before it is sent.
std::wstring ServiceAddressSettingProblem(const std::wstring &name, const std::wstring &value);

} // namespace qel
