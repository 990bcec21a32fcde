/*
 * Scripted host partner and document services answer each picker with the value a test queued, or
 * report a cancel when none is queued, and record what they were asked. UiFixture registers them
 * on a new console, installs that console for the module and logs user 1 in before giving SEODM
 * that user's connection. The row helpers write partner, document and seodocument rows with bound
 * values and stop the test on any SQL error. The demo loader feeds demo.sql to the mariadb client.
 * The remaining helpers read the list's row order and send a synthetic double click.
 */
#include "uifixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>

#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>

bool ScriptedPartnerService::PickPartner(host::TPartnerDesc &partner)
{
    // Every opening counts, including one that ends as a cancel.
    ++Picks;
    if (!Answer)
        return false;
    partner = *Answer;
    return true;
}

bool ScriptedDocumentService::PickDocument(host::TDocumentDesc &document,
                                           const QString &typeCode, int direction)
{
    ++Picks;
    // Recorded before the answer is checked, so a cancelled pick still shows what it offered.
    Offered = {typeCode, direction};
    if (!Answer)
        return false;
    document = *Answer;
    return true;
}

void ScriptedDocumentService::OpenDocument(qint64 documentId)
{
    Opened << documentId;
}

QString ScriptedDocumentService::NextDocumentNumber(const QString &typeCode, const QString &,
                                                    const QDate &, int)
{
    // Ignores every argument but the type code; for example "W" gives "W-1".
    return typeCode + QStringLiteral("-1");
}

void UiFixture::SetUp()
{
    // The services are registered before the console is installed. The login comes before
    // SetZConnection, which takes the logged-in connection.
    SeoDmFixture::SetUp();
    m_console = MakeConsole();
    m_console->Register(host::IPartnerService::IID, &m_partners);
    m_console->Register(host::IDocumentService::IID, &m_documents);
    seo::SetGlobalConsole(m_console);
    ASSERT_TRUE(m_security->LogIn(1));
    seo::SEODM()->SetZConnection(m_security->Connection());
}

void UiFixture::AddSeoRow(const SeoRow &row) const
{
    QSqlQuery query(s_db->Connection());
    // statusdate and userid are fixed for every row; userid 1 is the user SetUp logs in.
    query.prepare(QStringLiteral(
        "INSERT INTO seodocument (seodocumentid, seoid, type, seodirection, `number`, "
        "documentid, status, statusdate, userid, despatchaddressobjectcode, "
        "deliveryaddressobjectcode, partnername) VALUES (?, ?, ?, ?, ?, ?, ?, "
        "'2026-12-01 09:15:00', 1, ?, ?, ?)"));
    query.addBindValue(row.Id);
    // The seoid's last group is the Id zero-padded to 12 digits, for example Id 7 gives a last
    // group of 000000000007, so each Id yields its own seoid.
    query.addBindValue(QStringLiteral("00000000-0000-0000-0000-%1").arg(row.Id, 12, 10,
                                                                        QLatin1Char('0')));
    query.addBindValue(row.Type);
    query.addBindValue(row.Direction);
    // Without a number the row is named SEO-<Id>, for example SEO-7.
    query.addBindValue(row.Number.isEmpty() ? QStringLiteral("SEO-%1").arg(row.Id) : row.Number);
    query.addBindValue(row.DocumentId);
    query.addBindValue(row.Status);
    query.addBindValue(row.DespatchCode);
    query.addBindValue(row.DeliveryCode);
    query.addBindValue(row.PartnerName);
    ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
}

// The partner gets the same id as the document, so the id must be free in both tables. Every host
// document written here has type 'W' and direction -1.
void UiFixture::AddHostDocument(int id, const QString &number, const QString &partner,
                                const QString &issueDate) const
{
    QSqlQuery query(s_db->Connection());
    query.prepare(QStringLiteral("INSERT INTO partner (partnerid, `name`) VALUES (?, ?)"));
    query.addBindValue(id);
    query.addBindValue(partner);
    ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
    query.prepare(QStringLiteral("INSERT INTO document (documentid, `number`, documenttype, "
                                 "direction, partnerid, documentissuedate) VALUES "
                                 "(?, ?, 'W', -1, ?, ?)"));
    query.addBindValue(id);
    query.addBindValue(number);
    query.addBindValue(id);
    query.addBindValue(issueDate);
    ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
}

void UiFixture::LoadDemoData() const
{
    QProcess client;
    // Connects through TestDatabase::Socket, which throws when no server is configured, and allows
    // the load up to 60 seconds. A nonzero exit fails the test and shows the client's stderr.
    client.setStandardInputFile(QStringLiteral(SEO_DB_DIR "/demo.sql"));
    client.start(QStringLiteral("mariadb"),
                 {QStringLiteral("--no-defaults"),
                  QStringLiteral("--socket=") + TestDatabase::Socket(), QStringLiteral("-uroot"),
                  QStringLiteral("--default-character-set=utf8mb4"), s_db->Name()});
    ASSERT_TRUE(client.waitForFinished(60000));
    ASSERT_EQ(client.exitCode(), 0) << client.readAllStandardError().toStdString();
}

QList<int> UiFixture::ListIds() const
{
    const seo::SqlDataSet &list = *seo::SEODM()->SeoDocumentZQ;
    // The field index is looked up once; the rows are read in the dataset's current order.
    const int field = list.FieldIndex(QStringLiteral("seodocumentid"));
    QList<int> ids;
    for (int row = 0; row < list.RecordCount(); ++row)
        ids << list.ValueAt(row, field).toInt();
    return ids;
}

void UiFixture::DoubleClick(QWidget *widget, const QPoint &pos)
{
    // pos is in the widget's coordinates; the global position is derived from it. The press,
    // release, double-click, release sequence is sent synchronously.
    const QPoint global = widget->mapToGlobal(pos);
    QMouseEvent press(QEvent::MouseButtonPress, pos, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, pos, global, Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
    QApplication::sendEvent(widget, &doubleClick);
    QApplication::sendEvent(widget, &release);
}
