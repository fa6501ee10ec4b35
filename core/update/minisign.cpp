/*
 * Reads minisign keys and checks a file against a minisign signature. Key and signature texts both
 * go through unwrap, which undoes an outer Base64 layer, and are then split into lines and
 * fixed-size fields. verify runs two Ed25519 checks with the same key, first over the file or its
 * hash and then over the trusted comment, and reports success after both have passed.
 */
#include "minisign.h"
#include <QStringList>
#include <sodium.h>

namespace kelvara::update {

namespace {

// The text of a minisign file, whether given as is or Base64-encoded.
QString unwrap(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(QLatin1String("untrusted comment:")))
        return trimmed;
    const QByteArray decoded = QByteArray::fromBase64(trimmed.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const QString inner = QString::fromUtf8(decoded).trimmed();
    // A key's bare Base64 line also decodes, but not to text with this prefix, so it is returned
    // as given and parsePublicKey decodes it itself.
    return inner.startsWith(QLatin1String("untrusted comment:")) ? inner : trimmed;
}

QStringList lines(const QString &text)
{
    QStringList out;
    for (const QString &l : text.split(QLatin1Char('\n')))
        out << QString(l).remove(QLatin1Char('\r'));
    return out;
}

bool sodiumReady()
{
    // The static local runs sodium_init once, on the first call; it returns 1 when the library was
    // already set up, so only negative values are failures.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

PublicKey parsePublicKey(const QString &text, QString *error)
{
    const QString file = unwrap(text);
    QString keyLine = file;
    if (file.startsWith(QLatin1String("untrusted comment:"))) {
        const QStringList l = lines(file);
        // With no second line, value(1) gives an empty string, which fails the size test below
        // instead of reading out of bounds.
        keyLine = l.value(1).trimmed();
    }
    const QByteArray raw = QByteArray::fromBase64(keyLine.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // 42 bytes are 2 of algorithm, 8 of key id and 32 of key, which is how the return below cuts
    // them.
    if (raw.size() != 42 || raw.left(2) != "Ed") {
        *error = QStringLiteral("the public key is not a minisign Ed25519 key");
        return {};
    }
    error->clear();
    return {raw.mid(2, 8), raw.mid(10, 32)};
}

Verification verify(const QByteArray &data, const QString &signature, const PublicKey &key)
{
    Verification v;
    if (!sodiumReady()) {
        v.error = QStringLiteral("the signature library could not start");
        return v;
    }
    // parsePublicKey returns empty fields on failure, so a key whose error was ignored stops here,
    // before libsodium reads 32 bytes through its pointer.
    if (key.key.size() != crypto_sign_PUBLICKEYBYTES || key.keyId.size() != 8) {
        v.error = QStringLiteral("no valid public key");
        return v;
    }
    const QStringList l = lines(unwrap(signature));
    if (l.size() < 4 || !l[0].startsWith(QLatin1String("untrusted comment:"))
        || !l[2].startsWith(QLatin1String("trusted comment: "))) {
        v.error = QStringLiteral("the signature is not a minisign signature");
        return v;
    }
    const QByteArray sig = QByteArray::fromBase64(l[1].trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray global =
        QByteArray::fromBase64(l[3].trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // 74 bytes are 2 of algorithm, 8 of key id and 64 of signature. The fixed size makes the cuts
    // below exact.
    if (sig.size() != 74 || global.size() != crypto_sign_BYTES) {
        v.error = QStringLiteral("the signature is malformed");
        return v;
    }
    const QByteArray alg = sig.left(2);
    if (alg != "Ed" && alg != "ED") {
        v.error = QStringLiteral("unknown signature algorithm");
        return v;
    }
    // The key id only gives a clearer error for a wrong key; the proof is in the signature checks
    // that follow.
    if (sig.mid(2, 8) != key.keyId) {
        v.error = QStringLiteral("the signature was made with another key");
        return v;
    }
    auto signs = [&key](const QByteArray &signature, const QByteArray &message) {
        return crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signature.constData()),
                                           reinterpret_cast<const unsigned char *>(message.constData()),
                                           size_t(message.size()),
                                           reinterpret_cast<const unsigned char *>(key.key.constData()))
               == 0;
    };
    const QByteArray sigBytes = sig.mid(10, 64);
    QByteArray message = data;
    if (alg == "ED") {
        // Prehashed: the signature covers the BLAKE2b-512 hash of the file.
        QByteArray hash(crypto_generichash_BYTES_MAX, 0);
        crypto_generichash(reinterpret_cast<unsigned char *>(hash.data()), size_t(hash.size()),
                           reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()), nullptr, 0);
        message = hash;
    }
    if (!signs(sigBytes, message)) {
        v.error = QStringLiteral("the signature does not match the file");
        return v;
    }
    // The trusted comment is signed together with the signature.
    const QByteArray trusted = l[2].mid(int(qstrlen("trusted comment: "))).toUtf8();
    // The second signature covers the 64 raw signature bytes followed by the comment text without
    // its prefix. This ties the comment to this one signature, so a comment taken from another
    // release fails. The comment line is not trimmed, as its blanks are signed too.
    const QByteArray globalMessage = sigBytes + trusted;
    if (!signs(global, globalMessage)) {
        v.error = QStringLiteral("the trusted comment does not match its signature");
        return v;
    }
    // Set last, so every early return leaves ok false and the trusted comment empty.
    v.ok = true;
    v.trustedComment = QString::fromUtf8(trusted);
    return v;
}

} // namespace kelvara::update
