/*
 * Turns a caught exception into a message: the host's Error gives its own text, any other
 * exception its what() read in the local 8-bit encoding.
 */
#include "eventguard.h"

#include "error.h"
#include "iuserinteraction.h"

#include <cstdio>

namespace host {

void ReportEventError(const std::exception &error, IUserInteraction *ui)
{
    const auto *own = dynamic_cast<const Error *>(&error);
    const QString text = own != nullptr ? own->Text() : QString::fromLocal8Bit(error.what());
    if (ui != nullptr)
        ui->Message(IUserInteraction::Kind::Error, text);
    else
        std::fprintf(stderr, "%s\n", text.toUtf8().constData());
}

} // namespace host
