#pragma once

#include "edispatchnote/envelope.h"
#include "edispatchnote/ublreader.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace edn {

// Writes the files embedded in a document into one folder. Names come from the document, so
// they are reduced to a plain file name (no folders, no "..", no device names); a name already
// taken, in any case, by a different file gets a number, an identical file already there is
// reused. Either every file is written or none is left behind.
class TEmbeddedFileWriter {
public:
    explicit TEmbeddedFileWriter(const QString &folder);

    // Writes the files and points each reference's FileUri at its file; throws TFailure.
    void Write(const QList<TEmbeddedFile> &files, TRequest &request);

    // A plain, harmless file name for a name taken from a document.
    static QString SafeFileName(const QString &fromDocument, const QString &mimeCode);

private:
    QString WriteOne(const TEmbeddedFile &file);

    QString m_folder;
    QStringList m_written;
};

} // namespace edn
