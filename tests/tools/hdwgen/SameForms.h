// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Forms.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <string_view>

namespace quarvel::hdwgen::testing {

// Success when actual holds exactly the blank- or line-separated forms of expected (in any order,
// each at least once); otherwise names the forms missing and the forms too many.
inline ::testing::AssertionResult SameForms(const Words& actual, std::string_view expected) {
    std::set<std::string> wanted;
    std::istringstream words{std::string(expected)};
    for (std::string word; words >> word;) {
        wanted.insert(word);
    }
    const std::set<std::string> got(actual.begin(), actual.end());
    std::string missing;
    std::string extra;
    for (const std::string& form : wanted) {
        if (!got.contains(form)) {
            missing += " " + form;
        }
    }
    for (const std::string& form : got) {
        if (!wanted.contains(form)) {
            extra += " " + form;
        }
    }
    if (missing.empty() && extra.empty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "missing:" << missing << "\n  too many:" << extra;
}

// SameForms for the unmarked forms of a paradigm.
inline ::testing::AssertionResult SameForms(const Forms& actual, std::string_view expected) {
    return SameForms(IndexForms(actual), expected);
}

// True when forms has form (unmarked).
inline bool HasForm(const Forms& forms, std::string_view form) {
    for (const Form& each : forms) {
        if (Unmarked(each.marked) == form) {
            return true;
        }
    }
    return false;
}

// The adverbs of an adv: modifier, each an adverb of the positive.
inline Forms Adverbs(std::initializer_list<const char*> words) {
    Forms forms;
    for (const char* word : words) {
        forms.push_back({word, PartOfSpeechSlot(PartOfSpeech::Adv)});
    }
    return forms;
}

} // namespace quarvel::hdwgen::testing
