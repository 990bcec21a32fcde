#pragma once

#include <QMetaType>
#include <QString>

namespace seo {

// One line of the change fetch's status log: the day as "dd.MM.yyyy" and what happened.
struct FetchLogLine {
    enum class Kind { NoChanges, Loaded, CommunicationError, Failure };

    QString Date;
    QString Message;
    Kind LineKind = Kind::Failure;

    // Whether the line tells of something that was not stored.
    bool IsError() const
    {
        return LineKind == Kind::CommunicationError || LineKind == Kind::Failure;
    }
};

} // namespace seo

Q_DECLARE_METATYPE(seo::FetchLogLine)
