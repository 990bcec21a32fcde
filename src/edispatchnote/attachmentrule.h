#pragma once

#include <QString>
#include <QtGlobal>

namespace edn {

// What a local file must be to travel attached to a request: a regular file that can be read,
// whose name the document can carry, of at most kMaxBytes. The writer asks it about every file
// of a request before it reads any, and the places where a user picks files (the file picker,
// the status request, seo-cli's --file) ask it too, so that a file is refused as soon as it is
// picked, in the same words.
class TAttachmentRule {
public:
    // The largest file attached, in bytes. The service states no limit of its own; this one
    // lets through the scans users attach (a few megabytes, a few hundred for a long scan in
    // colour) and keeps a request within what a day's upload and the disk copy of the
    // generated XML can bear: 256 MiB of file make a document of about 342 MiB.
    static constexpr qint64 kMaxBytes = 256LL * 1024 * 1024;

    // Why the file at path cannot be attached, naming it; empty when it can. Reads nothing of
    // the file's content.
    static QString Refusal(const QString &path);
};

} // namespace edn
