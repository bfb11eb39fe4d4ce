/*
 * Fixes the text rules for table cells, JSON escaping, line breaks, names and e-mail addresses,
 * together with the list helper PopLast. Cell parsing tells a missing cell, which gives no value,
 * from a malformed one, which raises an exception. Most tests pair accepted input with its nearest
 * refused neighbour, so a small change to a rule shows up at once.
 */
#include "game/core/StringHelpers.h"
#include "game/core/ListExtensions.h"

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>

TEST(StringHelpers, ParseIntListReadsNotAvailableSingleAndSeparatedCells) {
    EXPECT_FALSE(StringHelpers::ParseIntList("N/A").has_value());
    EXPECT_EQ(StringHelpers::ParseIntList("7"), (std::vector<int>{7}));
    EXPECT_EQ(StringHelpers::ParseIntList("1|2|3"), (std::vector<int>{1, 2, 3}));
    // Spaces around a number and a leading plus sign are accepted, so this cell gives -4 and 5.
    EXPECT_EQ(StringHelpers::ParseIntList(" -4 |+5"), (std::vector<int>{-4, 5}));
}

TEST(StringHelpers, ParseIntListRaisesOnAnEmptyOrForeignPiece) {
    // Two separators in a row leave an empty piece, which counts as an error here and not as zero.
    EXPECT_THROW(StringHelpers::ParseIntList("1||2"), std::invalid_argument);
    EXPECT_THROW(StringHelpers::ParseIntList("1|x"), std::invalid_argument);
    // The digits are well formed but exceed a 32-bit int, whose largest value is 2147483647, hence
    // the different exception type.
    EXPECT_THROW(StringHelpers::ParseIntList("99999999999"), std::out_of_range);
}

TEST(StringHelpers, ParseFloatListUsesThePointWhateverTheLocale) {
    EXPECT_EQ(StringHelpers::ParseFloatList("1.5|-0.25"), (std::vector<float>{1.5f, -0.25f}));
    // The comma makes the whole piece invalid; reading just the leading 1 would silently lose the
    // fraction.
    EXPECT_THROW(StringHelpers::ParseFloatList("1,5"), std::invalid_argument);
}

TEST(StringHelpers, ParseStringListKeepsEmptyPieces) {
    EXPECT_EQ(StringHelpers::ParseStringList("a|b"), (std::vector<std::string>{"a", "b"}));
    // One separator always bounds two pieces, even when both are empty, whereas the number lists
    // refuse such pieces.
    EXPECT_EQ(StringHelpers::ParseStringList("|"), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(StringHelpers::ParseStringList("a"), (std::vector<std::string>{"a"}));
    EXPECT_FALSE(StringHelpers::ParseStringList("N/A").has_value());
    EXPECT_FALSE(StringHelpers::NullIfNotAvailable("N/A").has_value());
    // The marker is compared with its exact case, so the lower-case form is ordinary text.
    EXPECT_EQ(StringHelpers::NullIfNotAvailable("n/a"), "n/a");
}

TEST(StringHelpers, EscapeJsonEscapesQuoteBackslashAndSlash) {
    EXPECT_EQ(StringHelpers::EscapeJson(R"(say "a\b/c")"), R"(say \"a\\b\/c\")");
    EXPECT_EQ(StringHelpers::EscapeJson(""), "");
    EXPECT_EQ(StringHelpers::EscapeJson("한글"), "한글");
}

TEST(StringHelpers, EscapeJsonEscapesEveryControlCharacter) {
    struct Case {
        std::string In;
        std::string Out;
    };
    const Case cases[] = {
        {"a\tb", "a\\tb"},
        {"a\nb", "a\\nb"},
        {"a\rb", "a\\rb"},
        {"\b\f", "\\b\\f"},
        {std::string("\0", 1), "\\u0000"},
        {"\x01", "\\u0001"},
        {"\x1f", "\\u001f"},
        {"\x7f", "\x7f"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringHelpers::EscapeJson(c.In), c.Out) << c.Out;
}

TEST(StringHelpers, UnescapeLineBreaksTurnsBackslashNIntoALineBreakOnly) {
    EXPECT_EQ(StringHelpers::UnescapeLineBreaks(R"(Run\nfaster)"), "Run\nfaster");
    EXPECT_EQ(StringHelpers::UnescapeLineBreaks(R"(a\n\nb)"), "a\n\nb");
    // A backslash followed by another letter, or by nothing, is left alone, so the path comes back
    // as it was.
    EXPECT_EQ(StringHelpers::UnescapeLineBreaks(R"(C:\temp\)"), R"(C:\temp\)");
    // The input is two backslashes and an n. The second backslash pairs with the n, so one
    // backslash and a line break remain; a doubled backslash does not protect the n.
    EXPECT_EQ(StringHelpers::UnescapeLineBreaks(R"(\\n)"), "\\\n");
    EXPECT_EQ(StringHelpers::UnescapeLineBreaks(""), "");
}

TEST(StringHelpers, HasSpecialCharacterFindsAnyOfThePatternsCharacters) {
    EXPECT_FALSE(StringHelpers::HasSpecialCharacter("Agent007"));
    EXPECT_TRUE(StringHelpers::HasSpecialCharacter("it's"));
    EXPECT_TRUE(StringHelpers::HasSpecialCharacter("say \"hi\""));
    for (char c : std::string_view("~!@#$%^&*()=+|\\/:;?\"<>'"))
        EXPECT_TRUE(StringHelpers::HasSpecialCharacter(std::string("ab") + c)) << c;
    EXPECT_FALSE(StringHelpers::HasSpecialCharacter("a-b_c.d,e"));
}

TEST(StringHelpers, IsEmailAddressMatchesThePatternAtBothEnds) {
    EXPECT_TRUE(StringHelpers::IsEmailAddress("first.last@example.com"));
    EXPECT_TRUE(StringHelpers::IsEmailAddress("ab@192.168.0.1"));
    EXPECT_FALSE(StringHelpers::IsEmailAddress("no-at-sign.example.com"));
    // A leading space is enough to refuse an otherwise valid address, because the match has to
    // cover the whole text.
    EXPECT_FALSE(StringHelpers::IsEmailAddress(" a@example.com"));
    EXPECT_FALSE(StringHelpers::IsEmailAddress(""));
}

TEST(StringHelpers, RemoveSurrogatesAndSymbolsDropsPairsAndSymbolsButKeepsPunctuation) {
    // Mixes punctuation, which always stays, with the symbols $, + and < and an emoji. The first
    // flag keeps surrogate pairs and the second keeps symbols.
    const std::string text = "a1.,?$+<\U0001F600b";
    EXPECT_EQ(StringHelpers::RemoveSurrogatesAndSymbols(text, false, false), "a1.,?b");
    EXPECT_EQ(StringHelpers::RemoveSurrogatesAndSymbols(text, true, true), text);
    // The emoji is a surrogate pair, not a symbol, so it stays while surrogates are allowed.
    EXPECT_EQ(StringHelpers::RemoveSurrogatesAndSymbols(text, true, false), "a1.,?\U0001F600b");
    // U+10400 is a letter, yet it goes as well: in UTF-16 it takes a surrogate pair, and the first
    // flag looks at that alone.
    EXPECT_EQ(StringHelpers::RemoveSurrogatesAndSymbols("x\U0001F600\U00010400y", false, true), "xy");
    EXPECT_EQ(StringHelpers::RemoveSurrogatesAndSymbols("€5 ©", true, false), "5 ");
    EXPECT_EQ(StringHelpers::RemoveSurrogatesAndSymbols("가나", false, false), "가나");
}

TEST(ListExtensions, PopLastReturnsTheLastAndEmptiesAOneElementList) {
    std::vector<int> list{4};
    EXPECT_EQ(ListExtensions::PopLast(list), 4);
    EXPECT_TRUE(list.empty());
    // The list was emptied by the first call, so popping again raises instead of reading before
    // the start.
    EXPECT_THROW(ListExtensions::PopLast(list), std::out_of_range);
}

TEST(StringHelpers, IsEmailAddressAgreesWithThePatternAndSurvivesLongTexts) {
    // Neighbouring entries mark the limits: one digit before the @ fails but two pass, a
    // one-letter domain label fails, a five-letter ending fails, and an address part of 256 fails
    // where 255 passes.
    const std::pair<const char*, bool> cases[] = {
        {"a@example.com", true},      {"1@example.com", false},    {"12@example.com", true},
        {"a-b_c@example.com", true},  {"a.b.c@example.com", true}, {"1.2@example.com", true},
        {".a@example.com", false},    {"a.@example.com", false},   {"a..b@example.com", false},
        {"ab@b.com", false},          {"ab@x1.y-z.org", true},     {"ab@1x.com", false},
        {"ab@xx.c", false},           {"ab@xx.comma", false},      {"ab@xx.c0m", false},
        {"ab@255.255.255.255", true}, {"ab@1.2.3.256", false},     {"ab@01.002.199.249", true},
        {"ab@1.2.3", false},          {"ab@1.2.3.4.5", false},     {"ab@@example.com", false},
        {"ab@example.com ", false},   {"a b@example.com", false},  {"ab@exa mple.com", false},
    };
    // The same table runs through the published pattern, so the function's own matching cannot
    // drift away from it unnoticed.
    const std::regex pattern(StringHelpers::EmailPattern.begin(), StringHelpers::EmailPattern.end());
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(StringHelpers::IsEmailAddress(text), expected) << text;
        EXPECT_EQ(std::regex_match(text, pattern), expected) << text;
    }
    // These texts go to the function only, since common std::regex implementations recurse per
    // character and can run out of stack. The variant that ends at the @ checks that a refusal
    // copes with the length too.
    const std::string longLocal(200000, 'a');
    EXPECT_TRUE(StringHelpers::IsEmailAddress(longLocal + "@example.com"));
    EXPECT_FALSE(StringHelpers::IsEmailAddress(longLocal + "@"));
    std::string dotted;
    // Builds a domain of 50000 labels, 150000 characters in all, so that the number of labels is
    // stressed as well as the length of one part.
    for (int i = 0; i < 50000; ++i)
        dotted += "ab.";
    EXPECT_TRUE(StringHelpers::IsEmailAddress("x@" + dotted + "com"));
}
