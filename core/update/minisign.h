#pragma once
// Verification of minisign signatures (Ed25519; legacy and prehashed with
// BLAKE2b-512; the trusted comment's global signature checked too).
#include <QByteArray>
#include <QString>

namespace kelvara::update {

struct PublicKey {
    QByteArray keyId; // 8 bytes
    QByteArray key;   // 32 bytes
};

// Reads a public key given as the minisign key file's text, as the Base64
// text of that file (how the feed's configuration carries it), or as the
// key's own Base64 line. Empty `error` means success.
PublicKey parsePublicKey(const QString &text, QString *error);

struct Verification {
    bool ok = false;
    QString error;
    QString trustedComment;
};

// Verifies `data` against a signature given as the .minisig file's text or
// its Base64 text (how update feeds carry it).
Verification verify(const QByteArray &data, const QString &signature, const PublicKey &key);

} // namespace kelvara::update
