/*
 * Pulls the values that the sandbox's checks read out of a parsed application response, with fixed
 * XPath expressions under the ar, cac, cbc, ext and sbt prefixes. A missing element is left as the
 * empty text the document returns.
 */
#include "postedrequest.h"

TPostedRequest TPostedRequest::Read(const QString &requestId, const TXmlDocument &document)
{
    TPostedRequest request;
    request.RequestId = requestId;
    request.SenderId =
        document.Text("/ar:ApplicationResponse/cac:SenderParty/cbc:EndpointID[@schemeID='9948']");
    request.SenderIdentifications =
        document.Texts("/ar:ApplicationResponse/cac:SenderParty/cac:PartyIdentification/cbc:ID");
    request.ResponseCode =
        document.Text("/ar:ApplicationResponse/cac:DocumentResponse/cac:Response/cbc:ResponseCode");
    // The [1] index takes only the first document reference; any later ones are ignored.
    request.Number =
        document.Text("/ar:ApplicationResponse/cac:DocumentResponse/cac:DocumentReference[1]/cbc:ID");
    request.IssueDate = document.Text(
        "/ar:ApplicationResponse/cac:DocumentResponse/cac:DocumentReference[1]/cbc:IssueDate");
    request.Note = document.Text("/ar:ApplicationResponse/cbc:Note");
    const QString date =
        document.Text("/ar:ApplicationResponse/ext:UBLExtensions/ext:UBLExtension/"
                      "ext:ExtensionContent/sbt:SrbDtExt/sbt:TransportationStart/cbc:StartDate");
    const QString time =
        document.Text("/ar:ApplicationResponse/ext:UBLExtensions/ext:UBLExtension/"
                      "ext:ExtensionContent/sbt:SrbDtExt/sbt:TransportationStart/cbc:StartTime");
    // A start time without a date is dropped. A date without a time is kept alone; otherwise the
    // two are joined with 'T'.
    if (!date.isEmpty())
        request.TransportationStart = time.isEmpty() ? date : date + QLatin1Char('T') + time;
    return request;
}
