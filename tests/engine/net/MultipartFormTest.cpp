#include <gtest/gtest.h>

#include "engine/net/MultipartForm.h"

namespace {
using Engine::HttpFields;
using Engine::MultipartForm;

TEST(MultipartFormTest, FieldsComeBackInTheirOrderWithTheirLines) {
    const HttpFields fields{{"title", "Account deletion"}, {"email", ""}, {"message-body", "one\r\ntwo"}};
    const auto encoded = MultipartForm::Encode(fields);
    EXPECT_TRUE(encoded.contentType.starts_with("multipart/form-data; boundary="));
    EXPECT_EQ(MultipartForm::Decode(encoded.body, encoded.contentType), fields);
}

TEST(MultipartFormTest, AValueCannotEndItsPartAndAddAField) {
    // A value that ends its part with the boundary and names a field of its own, as an attacker would type it.
    const std::string boundary = "KNOWN";
    const std::string forged =
        "a@b.c\r\n--" + boundary + "\r\nContent-Disposition: form-data; name=\"custom_fields\"\r\n\r\nsomeone else";
    EXPECT_FALSE(MultipartForm::Encode({{"email", forged}}, boundary));

    const auto encoded = MultipartForm::Encode({{"email", forged}, {"custom_fields", "mine"}});
    const auto decoded = MultipartForm::Decode(encoded.body, encoded.contentType);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->size(), 2u);
    EXPECT_EQ((*decoded)[0].second, forged);
    EXPECT_EQ((*decoded)[1], (std::pair<std::string, std::string>{"custom_fields", "mine"}));
}

TEST(MultipartFormTest, MalformedBodiesAreRefused) {
    const auto encoded = MultipartForm::Encode({{"a", "1"}});
    EXPECT_FALSE(MultipartForm::Decode(encoded.body, "text/plain"));
    EXPECT_FALSE(MultipartForm::Decode(encoded.body, "multipart/form-data; boundary=other"));
    EXPECT_FALSE(MultipartForm::Decode(encoded.body.substr(0, encoded.body.size() / 2), encoded.contentType));
    EXPECT_FALSE(MultipartForm::Encode({{"na\"me", "1"}}, "B"));
}

}  // namespace
