// What the betting-plan page reads and shows: the three inputs checked and turned into a
// "generatePlan" request, the grid rows of a reply, and the summary of a plan. No page
// dependency, so node can test it.
var planInputs = (function () {
    "use strict";

    var SINGLE_BET_PRICE = 2;
    // The program computes and shows amounts up to 2^31 - 1 yuan and plans of up to 10000 draws.
    var LARGEST_AMOUNT = 2147483647;
    var MAX_DRAWS = 10000;
    // Each input is one whole number within its bounds. Its messages never contradict each other:
    // none admits a value that another then refuses ("-5" and "0" draws get the same one).
    var DRAWS_RULE = "计划追号期数须在1到" + MAX_DRAWS + "期之间！";
    var FIELDS = [
        { key: "oneBonus", name: "单注中奖金额", least: SINGLE_BET_PRICE + 1, most: LARGEST_AMOUNT,
          notWhole: "单注中奖金额须为整数！", below: "单注中奖金额须大于单注投注金额" + SINGLE_BET_PRICE + "元！",
          above: "单注中奖金额最大为" + LARGEST_AMOUNT + "元！" },
        { key: "minBonus", name: "最低盈利金额", least: 0, most: LARGEST_AMOUNT,
          notWhole: "最低盈利金额须为0或正整数！", below: "最低盈利金额须为0或正整数！",
          above: "最低盈利金额最大为" + LARGEST_AMOUNT + "元！" },
        { key: "qiShu", name: "计划追号期数", least: 1, most: MAX_DRAWS,
          notWhole: DRAWS_RULE, below: DRAWS_RULE, above: DRAWS_RULE }
    ];
    var COLUMNS = ["qiHao", "rate", "benQiTouRu", "total", "revenue"];

    function refuse(field, message) {
        return { field: field, message: message };
    }

    // The value of a whole number's text: digits, or "-" and digits, which are below every field's
    // bounds; NaN for any other text.
    function wholeNumber(text) {
        if (/^\d+$/.test(text)) {
            return Number(text);
        }
        return /^-\d+$/.test(text) ? -Infinity : NaN;
    }

    // { value } of the field, or { message } that refuses its text.
    function fieldValue(field, texts) {
        var typed = texts[field.key];
        var text = String(typed === undefined || typed === null ? "" : typed).trim();
        if (text === "") {
            return { message: "请输入" + field.name + "！" };
        }
        var value = wholeNumber(text);
        if (isNaN(value)) {
            return { message: field.notWhole };
        }
        if (value < field.least) {
            return { message: field.below };
        }
        return value > field.most ? { message: field.above } : { value: value };
    }

    // texts: { oneBonus, minBonus, qiShu } as typed. Gives { request } or { field, message } of
    // the first input refused.
    function check(texts) {
        var request = { method: "generatePlan" };
        for (var i = 0; i < FIELDS.length; ++i) {
            var field = fieldValue(FIELDS[i], texts);
            if (field.message) {
                return refuse(FIELDS[i].key, field.message);
            }
            request[FIELDS[i].key] = field.value;
        }
        return { request: request };
    }

    // The rows of a "generatePlan" reply, each the five column texts in the grid's order; null
    // when the reply is not a plan (an error reply, or none).
    function rows(reply) {
        if (!reply || !Array.isArray(reply.children)) {
            return null;
        }
        return reply.children.map(function (row) {
            return COLUMNS.map(function (key) {
                return row && row[key] !== undefined ? String(row[key]) : "";
            });
        });
    }

    // The line above the grid, and a note when the plan ends before the draws asked for. end is
    // the reply's word on why it stops ("noPayback", "outOfRange"): a plan without rows comes of a
    // prize that never pays back its stake or of a first draw whose figures pass the range the
    // program computes in, and only the program can tell which.
    function summary(qiShu, rowCount, end) {
        var note = "";
        if (rowCount === 0 && end === "outOfRange") {
            note = "没有可行的计划：第1期的金额已超出可计算的范围（最大为" + LARGEST_AMOUNT + "元）。";
        } else if (rowCount === 0) {
            note = "没有可行的计划：请提高单注中奖金额或降低最低盈利金额。";
        } else if (rowCount < qiShu) {
            note = "第" + (rowCount + 1) + "期起中奖已无法收回投入，或金额超出可计算的范围：计划到第" + rowCount +
                "期为止。";
        }
        return { text: "计划追号期数：" + qiShu + "期，有效期数：" + rowCount + "期", note: note };
    }

    return { check: check, rows: rows, summary: summary, MAX_DRAWS: MAX_DRAWS };
})();

if (typeof module !== "undefined" && module.exports) {
    module.exports = planInputs;
}
