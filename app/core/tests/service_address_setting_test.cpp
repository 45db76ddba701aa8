// The data service's address as a setting: the servers the settings page takes and refuses
// (its test reads the same table), and the ports.
#include "dataservice/service_address_setting.h"

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "basekit/json_util.h"
#include "basekit/text_convert.h"

namespace qel::testing {
namespace {

// Refusals are compared as whole strings, so any change of wording in ServiceAddressSettingProblem
// must be repeated here.
const std::wstring kHostRefused = L"服务器须为主机名或IP地址（IPv6地址加方括号）！";
const std::wstring kPortRefused = L"端口须为1～65535的整数！";

Json::Value ServerNames()
{
    // The table is read in binary so its UTF-8 bytes reach the JSON parser unchanged. A missing
    // file yields an empty string, which the asserts below catch.
    std::ifstream in(QEL_SERVER_NAMES_JSON, std::ios::binary);
    return basekit::JsonUtil::Utf8JsonStrToJsonObj(std::string(std::istreambuf_iterator<char>(in), {}));
}

TEST(ServiceAddressSettingTest, AServerIsWhatThePageAndTheHttpClientTake)
{
    const Json::Value names = ServerNames();
    // These ASSERTs stop the test on a missing or empty table, which would otherwise pass with no
    // name checked.
    ASSERT_TRUE(names["accepted"].isArray() && names["refused"].isArray()) << QEL_SERVER_NAMES_JSON;
    ASSERT_GT(names["accepted"].size(), 0U);
    ASSERT_GT(names["refused"].size(), 0U);
    for (const Json::Value &name : names["accepted"]) {
        EXPECT_EQ(ServiceAddressSettingProblem(L"host", basekit::UTF8ToUnicode(name.asString())), L"")
            << name.asString();
    }
    for (const Json::Value &name : names["refused"]) {
        EXPECT_EQ(ServiceAddressSettingProblem(L"host", basekit::UTF8ToUnicode(name.asString())),
                  kHostRefused)
            << name.asString();
    }
    EXPECT_EQ(ServiceAddressSettingProblem(L"host", L""), kHostRefused)
        << "the page never stores an empty one";
}

TEST(ServiceAddressSettingTest, APortIsAWholeNumberFromOneTo65535)
{
    // Leading zeros are accepted: "00080" is port 80.
    for (const wchar_t *port : {L"1", L"568", L"65535", L"00080"}) {
        EXPECT_EQ(ServiceAddressSettingProblem(L"port", port), L"") << basekit::UnicodeToUTF8Str(port);
    }
    // Refused here are values out of range at either end, one far past any integer type, trailing
    // letters, any sign, a leading space, and full-width digits.
    for (const wchar_t *port :
         {L"", L"0", L"65536", L"99999999999999999999", L"80a", L"-1", L"+80", L" 80", L"８０"}) {
        EXPECT_EQ(ServiceAddressSettingProblem(L"port", port), kPortRefused)
            << basekit::UnicodeToUTF8Str(port);
    }
}

TEST(ServiceAddressSettingTest, OtherSettingsAreNotItsConcern)
{
    // Only "host" and "port" are checked; any other key yields no problem whatever its value.
    EXPECT_EQ(ServiceAddressSettingProblem(L"showTip", L"a b"), L"");
    EXPECT_EQ(ServiceAddressSettingProblem(L"website", L"http://x.example/path"), L"");
}

} // namespace
} // namespace qel::testing
