#pragma once

#include <QIcon>
#include <QString>

class QObject;

namespace host {

class IViewer;
class INavigable;

// A module's presence in the host: its name, picture, main dataset, viewer and navigator.
class ISnapin {
public:
    virtual ~ISnapin() = default;

    virtual QObject *GetDataSet() const = 0;
    virtual QString GetDescription() const = 0;
    virtual QIcon GetImage() const = 0;
    virtual QString GetName() const = 0;
    virtual int GetSnapinType() const = 0;

    virtual IViewer *Viewer() const = 0;
    virtual INavigable *Navigator() const = 0;
};

} // namespace host
