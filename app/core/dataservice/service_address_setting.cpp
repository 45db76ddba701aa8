#include "dataservice/service_address_setting.h"

#include <algorithm>

#include "basekit/http_client.h"

namespace qel {
namespace {

// Digits only, as the settings page takes a port (leading zeros too): no sign, no blanks,
// nothing after the number.
bool IsPortText(const std::wstring &value)
{
    const bool digitsOnly = !value.empty() && std::all_of(value.begin(), value.end(),
                                                          [](wchar_t c) { return c >= L'0' && c <= L'9'; });
    return digitsOnly && ServicePort(value) >= 1;
}

} // namespace

int ServicePort(const std::wstring &text)
{
    long port = 0;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9') {
            break;
        }
        port = port * 10 + (c - L'0');
        if (port > 65535) {
            return -1;
        }
    }
    return static_cast<int>(port);
}

std::wstring ServiceAddressSettingProblem(const std::wstring &name, const std::wstring &value)
{
    if (name == L"host" && !basekit::HttpClient::IsPlainHost(value)) {
        return L"服务器须为主机名或IP地址（IPv6地址加方括号）！";
    }
    if (name == L"port" && !IsPortText(value)) {
        return L"端口须为1～65535的整数！";
    }
    return {};
}

} // namespace qel
