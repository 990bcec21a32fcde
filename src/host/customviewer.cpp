/*
 * Builds the frame on first use through the derived InternalCreateFrame, which must set m_frame,
 * and deletes it together with the viewer.
 */
#include "customviewer.h"

namespace host {

TCustomViewer::TCustomViewer(std::shared_ptr<IConsole> console)
    : m_console(std::move(console))
{}

TCustomViewer::~TCustomViewer()
{
    delete m_frame;
}

QWidget *TCustomViewer::Frame()
{
    if (!m_frame)
        InternalCreateFrame();
    return m_frame;
}

void TCustomViewer::Load(ISnapin *) {}

void TCustomViewer::Show()
{
    Frame()->show();
}

void TCustomViewer::Hide()
{
    // Before the frame exists there is nothing to hide, and none is created for it.
    if (m_frame)
        m_frame->hide();
}

void TCustomViewer::InternalDestroyFrame()
{
    delete m_frame;
    m_actionList.clear();
}

} // namespace host
