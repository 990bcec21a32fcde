#pragma once

#include <QString>
#include <QUuid>

class QWidget;

namespace host {

// A module's page in the host's options dialog. The host creates the frame when the dialog
// opens, asks CheckValues and Update when the user confirms, and destroys it on close.
class IOptionsPage {
public:
    static inline const QUuid IID{"{29280858-1CC9-415D-B0E5-4668E3CCEC11}"};

    virtual ~IOptionsPage() = default;

    virtual QWidget *CreateFrame() = 0;
    virtual void DestroyFrame() = 0;
    virtual bool CheckValues() = 0;
    virtual void Update() = 0;
    virtual QString GetTabCaption() const = 0;
};

} // namespace host
