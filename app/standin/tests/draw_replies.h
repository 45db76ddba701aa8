/// \file
/// \brief Replies of past draws as the service writes them, of an exact size in bytes.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace qel::testing {

/// The draw number ("qiHao") of the first draw of a reply; the others count on from it.
inline constexpr int kFirstDrawNumber = 2000000;

struct DrawReply {
    std::string text;
    int draws = 0; ///< how many it holds, oldest first
};

/// The item of draw i of a game, as the service lists it: its number, date and numbers, and the
/// game's names.
inline std::string DrawItemText(int i, const std::string &category, const std::string &lottery)
{
    return R"({"lotCategoryId":"9","lotDate":"2024-01-01","lottery":")" + lottery +
           R"(","lotteryCategory":")" + category + R"(","productCnName":"样例","qiHao":")" +
           std::to_string(kFirstDrawNumber + i) + R"("})";
}

/// Draw i of a game of `digits` digits, each digit going round 0-9.
inline std::string DigitDrawItemText(int i, const std::string &category, int digits)
{
    std::string lottery;
    for (int p = 0; p < digits; ++p) {
        lottery += (p ? "," : "") + std::string(1, static_cast<char>('0' + (i + p * 3) % 10));
    }
    return DrawItemText(i, category, lottery);
}

/// A reply of "/lot/getDataAnalysis" of exactly `bytes` bytes: as many draws as fit, the i-th
/// (from 0) written by itemOf, then a notice as long as it takes to fill it.
inline DrawReply DrawReplyOfSize(std::size_t bytes, const std::function<std::string(int)> &itemOf)
{
    const std::string head = R"({"flag":"ok","items":[)";
    const std::string noticeHead = R"(],"notice":")";
    const std::string tail = R"("})";
    const std::size_t frame = head.size() + noticeHead.size() + tail.size();
    std::string items;
    int count = 0;
    for (std::string item = itemOf(0); frame + items.size() + 1 + item.size() <= bytes;
         item = itemOf(count)) {
        items += (count ? "," : "") + item;
        ++count;
    }
    const std::size_t pad = bytes > frame + items.size() ? bytes - frame - items.size() : 0;
    return {head + items + noticeHead + std::string(pad, 'x') + tail, count};
}

} // namespace qel::testing
