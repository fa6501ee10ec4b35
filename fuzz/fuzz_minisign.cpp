// The minisign readers. The input is "<public key>\0<signature>\0<file>":
// the key text goes through parsePublicKey, then the file is verified
// against the signature with that key. A signature that verifies must stop
// verifying once the file changes.
#include "core/update/minisign.h"
#include "fuzzsupport.h"
#include <cstdint>

using kelvara::fuzz::require;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    kelvara::fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype first = input.indexOf('\0');
    const qsizetype second = first < 0 ? -1 : input.indexOf('\0', first + 1);
    const QByteArray keyText = first < 0 ? input : input.left(first);
    const QByteArray signature = first < 0 ? QByteArray() : input.mid(first + 1, second < 0 ? -1 : second - first - 1);
    const QByteArray file = second < 0 ? QByteArray() : input.mid(second + 1);

    QString error;
    const kelvara::update::PublicKey key = kelvara::update::parsePublicKey(QString::fromUtf8(keyText), &error);
    if (error.isEmpty())
        require(key.keyId.size() == 8 && key.key.size() == 32, "a read key has its id and 32 bytes");

    const kelvara::update::Verification v = kelvara::update::verify(file, QString::fromUtf8(signature), key);
    require(v.ok == v.error.isEmpty(), "a verification either passes or says why not");
    if (v.ok) {
        QByteArray changed = file;
        if (changed.isEmpty())
            changed = "x";
        else
            changed[0] = char(changed[0] ^ 0x01);
        require(!kelvara::update::verify(changed, QString::fromUtf8(signature), key).ok,
                "a changed file does not verify");
    }
    return 0;
}
