#pragma once

#include "edispatchnote/envelope.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

#include <memory>
#include <vector>

namespace edn {

// Writes the files embedded in a document into one folder. Names come from the document, so
// they are reduced to a plain file name (no folders, no "..", no device names); a name already
// taken, in any case, by a different file gets a number, an identical file already there is
// reused. Either every file is written or none is left behind: the bytes of each file are kept
// aside while the document is read (in memory while small, then in an unnamed temporary file
// in the folder), and the files get their names only in Write, once the whole document was
// read.
class TEmbeddedFileWriter {
public:
    explicit TEmbeddedFileWriter(const QString &folder);
    // Files not written go, and so do the folders made for them.
    ~TEmbeddedFileWriter();

    // Starts a file; its bytes follow through Append. reference is the index of its element
    // in the request's AdditionalDocumentReferences. Throws TFailure.
    void Begin(qsizetype reference, const QString &fileName, const QString &mimeCode);
    void Append(QByteArrayView bytes);
    // Gives the files begun their names in the folder and points each reference's FileUri at
    // its file; throws TFailure, having taken back the files it wrote.
    void Write(TRequest &request);

    // A plain, harmless file name for a name taken from a document.
    static QString SafeFileName(const QString &fromDocument, const QString &mimeCode);

private:
    struct TPendingFile {
        qsizetype Reference = 0;
        QString FileName;
        QString MimeCode;
        QByteArray Bytes;
        std::unique_ptr<QTemporaryFile> Spilled;
    };

    void MakeFolder();
    void Spill(TPendingFile &file);
    QString WriteOne(TPendingFile &file);

    QString m_folder;
    QStringList m_madeFolders;
    std::vector<TPendingFile> m_files;
    QStringList m_written;
    bool m_committed = false;
};

} // namespace edn
