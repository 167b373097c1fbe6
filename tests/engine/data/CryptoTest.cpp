/*
 * Checks encryption, hashes, text encodings and random bytes, largely against known published
 * results. Round trips alone would accept a cipher that is wrong in the same way in both
 * directions, so AES is first compared with fixed cipher text and then with itself in one call and
 * in pieces. Malformed input must throw instead of giving partial output.
 */
#include <gtest/gtest.h>

#include "engine/data/Aes.h"
#include "engine/data/Base64.h"
#include "engine/data/Hash.h"
#include "engine/data/SecureRandom.h"

namespace CryptoTestSample {
using namespace Engine;

std::string HexOf(const Bytes& bytes) { return Hex::Encode(bytes); }

// The four-block CBC vector of the AES modes standard.
const Bytes kKey = Hex::Decode("2b7e151628aed2a6abf7158809cf4f3c");
const Bytes kIv = Hex::Decode("000102030405060708090a0b0c0d0e0f");
const Bytes kPlain = Hex::Decode(
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
// Kept as lowercase hex text because it is compared with what HexOf returns.
const char* kCipher =
    "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
    "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7";

TEST(Aes, MatchesTheCbcVectorWithoutPadding) {
    Bytes cipher = Aes::Encrypt(kKey, kIv, kPlain, Aes::Padding::None);
    EXPECT_EQ(HexOf(cipher), kCipher);
    EXPECT_EQ(Aes::Decrypt(kKey, kIv, cipher, Aes::Padding::None), kPlain);
    // Without padding the input must be whole blocks of 16 bytes, and 15 is not.
    EXPECT_THROW(Aes::Encrypt(kKey, kIv, ByteSpan(kPlain).first(15), Aes::Padding::None), CryptoError);
}

TEST(Aes, PadsWithAWholeBlockAndRejectsBadPadding) {
    Bytes cipher = Aes::Encrypt(kKey, kIv, kPlain);
    // The 64 bytes already fill four blocks, and a fifth is still added, so that decryption can
    // always tell padding from data.
    ASSERT_EQ(cipher.size(), kPlain.size() + 16);
    // In CBC a block depends on the ones before it, so the added padding leaves the first 64 bytes
    // as they were.
    EXPECT_EQ(HexOf(Bytes(cipher.begin(), cipher.begin() + 64)), kCipher);
    EXPECT_EQ(Aes::Decrypt(kKey, kIv, cipher), kPlain);
    // Empty input becomes one block of pure padding.
    EXPECT_EQ(Aes::Encrypt(kKey, kIv, {}).size(), 16u);

    Bytes otherKey = kKey;
    otherKey[0] ^= 1;
    // The changed key garbles the last block, which shows as bad padding; all inputs are fixed, so
    // the outcome is the same on every run.
    EXPECT_THROW(Aes::Decrypt(otherKey, kIv, cipher), CryptoError);
    EXPECT_THROW(Aes::Decrypt(kKey, kIv, ByteSpan(cipher).first(20)), CryptoError);
    // AES keys have 16, 24 or 32 bytes, so 8 are refused.
    EXPECT_THROW(Aes::Encrypt(ByteSpan(kKey).first(8), kIv, kPlain), CryptoError);
}

TEST(Aes, StreamsPieceByPiece) {
    Bytes plain(1000);
    for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<uint8_t>(i * 7);
    Aes encrypt(Aes::Direction::Encrypt, kKey, kIv), decrypt(Aes::Direction::Decrypt, kKey, kIv);
    Bytes cipher, back;
    // Pieces of 37 bytes straddle the 16-byte blocks, so the cipher has to carry a remainder
    // between calls; the last piece is a single byte.
    for (size_t at = 0; at < plain.size(); at += 37) {
        Bytes piece = encrypt.Update(ByteSpan(plain).subspan(at, std::min<size_t>(37, plain.size() - at)));
        cipher.insert(cipher.end(), piece.begin(), piece.end());
    }
    // 1000 bytes are 62 blocks and 8 bytes over, which stay back until here and are padded, for
    // 1008 in total.
    Bytes last = encrypt.Final();
    cipher.insert(cipher.end(), last.begin(), last.end());
    EXPECT_EQ(cipher, Aes::Encrypt(kKey, kIv, plain));
    // Decryption is cut at other places than encryption, since the piece sizes need not match.
    for (size_t at = 0; at < cipher.size(); at += 100) {
        Bytes piece = decrypt.Update(ByteSpan(cipher).subspan(at, std::min<size_t>(100, cipher.size() - at)));
        back.insert(back.end(), piece.begin(), piece.end());
    }
    last = decrypt.Final();
    back.insert(back.end(), last.begin(), last.end());
    EXPECT_EQ(back, plain);
}

TEST(Hash, MatchesPublishedDigests) {
    EXPECT_EQ(HexOf(Hash::Md5({})), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(HexOf(Hash::Sha1(AsBytes("abc"))), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(HexOf(Hash::Sha256(AsBytes("abc"))), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    auto key = AsBytes("Jefe"), data = AsBytes("what do ya want for nothing?");
    EXPECT_EQ(HexOf(Hash::HmacSha1(key, data)), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    EXPECT_EQ(HexOf(Hash::HmacSha256(key, data)), "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Hash, ComparesSecretsWholly) {
    EXPECT_TRUE(Hash::ConstantTimeEquals("signature", "signature"));
    EXPECT_FALSE(Hash::ConstantTimeEquals("signature", "signaturE"));
    // Different lengths are unequal, even when one text begins with the other.
    EXPECT_FALSE(Hash::ConstantTimeEquals("signature", "sign"));
    EXPECT_TRUE(Hash::ConstantTimeEquals("", ""));
}

TEST(Hash, DerivesPbkdf2Keys) {
    struct Case {
        int iterations;
        const char* key;
    };
    // The same password and salt with growing iteration counts; 20 bytes is the length of one
    // SHA-1 digest.
    for (Case c :
         {Case{1, "0c60c80f961f0e71f3a9b524af6012062fe037a6"}, Case{2, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
          Case{4096, "4b007901b765489abead49d926f721d065a429c1"}})
        EXPECT_EQ(HexOf(Hash::Pbkdf2HmacSha1(AsBytes("password"), AsBytes("salt"), c.iterations, 20)), c.key);
}

TEST(Base64, EncodesAndRejectsBadText) {
    // One, two and three bytes over a group of three end in two, one and no padding signs.
    for (auto [plain, text] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(Base64::Encode(AsBytes(plain)), text);
        EXPECT_EQ(AsText(Base64::Decode(text)), plain);
    }
    // Covers missing, excess and leading padding, a foreign character, text after the padding, and
    // blanks or line ends, which are not skipped.
    for (const char* bad : {"Zg=", "Z===", "Zm9v!A==", "=Zm9", "Zg==Zg==", "Zm 9v", "Zm9v\n"})
        EXPECT_THROW(Base64::Decode(bad), DecodeError) << bad;
    // Each byte takes two digits, so an odd count is refused, as are characters outside the hex
    // digits.
    EXPECT_THROW(Hex::Decode("abc"), DecodeError);
    EXPECT_THROW(Hex::Decode("zz"), DecodeError);
}

TEST(SecureRandom, GivesFreshNonZeroBytes) {
    Bytes first = SecureRandom::GetNonZero(4096), second = SecureRandom::GetNonZero(4096);
    EXPECT_NE(first, second);
    // Plain random bytes would hold about 4096 / 256 = 16 zeros, so finding none shows they are
    // kept out.
    EXPECT_EQ(std::count(first.begin(), first.end(), 0), 0);
}

}  // namespace CryptoTestSample
