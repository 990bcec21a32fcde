#pragma once

#include <QString>

// The statement texts of the data module's datasets.
namespace seo::sql {

// The document list: a linked row shows the host document's number and addresses, an
// unlinked row its own number and the service's object codes.
inline const QString SEO_DOCUMENT_LIST = QStringLiteral(
    "SELECT\n"
    "  sd.*, \n"
    "  CONCAT(IF(IFNULL(sd.documentid,0)=0, sd.`number`, d.`number`)) AS `DocumentNumber`,\n"
    "  CONCAT(p.`name`) AS `DocPartner`,\n"
    "  CONCAT(IF(IFNULL(sd.documentid,0)=0, sd.deliveryaddressobjectcode,CONCAT(IF(LENGTH(TRIM(w.address))=0,'',w.address), \n"
    "    IF(LENGTH(TRIM(w.city))=0,'', IF(LENGTH(TRIM(w.address))=0,'',CONCAT(', ', w.city))), \n"
    "    IF(LENGTH(TRIM(w.zip))=0,'', IF(LENGTH(TRIM(CONCAT(w.address, w.city)))=0,'',CONCAT(', ', w.zip)))\n"
    "  ))) AS `deliveryaddress`,\n"
    "  CONCAT(IF(IFNULL(sd.documentid,0)=0, sd.despatchaddressobjectcode,CONCAT(IF(LENGTH(TRIM(pa.address))=0,'',pa.address), \n"
    "    IF(LENGTH(TRIM(pa.city))=0,'', IF(LENGTH(TRIM(pa.address))=0,'',CONCAT(', ', pa.city))), \n"
    "    IF(LENGTH(TRIM(pa.zip))=0,'', IF(LENGTH(TRIM(CONCAT(pa.address, pa.city)))=0,'',CONCAT(', ', pa.zip)))\n"
    "  ))) AS `despatchaddress`,\n"
    "  CONCAT(d.warehouseid,'') AS `warehouseid`,\n"
    "  CONCAT(d.partneraddressid,'') AS `partneraddressid`,\n"
    "  CONCAT(d.documentissuedate,'') AS `documentissuedate`,\n"
    "  CONCAT(p.code,'') AS `customerCode`,\n"
    "  CONCAT(p.debtorcompanynumber,'') AS `customerPublicFundsUserNumber`,\n"
    "  CONCAT(ds.estimateddeliveryend) AS `estimateddeliverydatetime`,\n"
    " CONCAT(ds.estimateddespatch) AS `estimateddespatchdatetime`,\n"
    " CONCAT(ds.actualdespatch) AS `actualdespatchdatetime`,\n"
    "  CONCAT(u.firstname,' ',u.lastname) AS UserName\n"
    "FROM\n"
    "seodocument AS sd\n"
    "LEFT JOIN document AS d ON sd.documentid = d.documentid\n"
    "LEFT JOIN partner AS p ON d.partnerid = p.partnerid\n"
    "LEFT JOIN warehouse AS w ON d.warehouseid = w.warehouseid\n"
    "LEFT JOIN partneraddress AS pa ON d.partneraddressid = pa.partneraddressid\n"
    "LEFT JOIN user AS u ON sd.userid=u.userid\n"
    "LEFT JOIN documentshipment AS ds ON d.documentid = ds.documentid");

// The same list under a search condition: addresses always come from the host tables.
inline const QString SEO_DOCUMENT_CONDITION = QStringLiteral(
    "SELECT sd.*, CONCAT(IF(IFNULL(sd.documentid,0)=0, sd.`number`, d.`number`)) AS "
    "`DocumentNumber`, CONCAT(p.`name`) AS `DocPartner`, CONCAT(IF(LENGTH(TRIM(w.address))=0,'',"
    "w.address),   IF(LENGTH(TRIM(w.city))=0,'', IF(LENGTH(TRIM(w.address))=0,'',CONCAT(', ', "
    "w.city))),   IF(LENGTH(TRIM(w.zip))=0,'', IF(LENGTH(TRIM(CONCAT(w.address, w.city)))=0,'',"
    "CONCAT(', ', w.zip)))   ) AS `despatchaddress`, CONCAT(IF(LENGTH(TRIM(pa.address))=0,'',"
    "pa.address),   IF(LENGTH(TRIM(pa.city))=0,'', IF(LENGTH(TRIM(pa.address))=0,'',CONCAT(', ', "
    "pa.city))),   IF(LENGTH(TRIM(pa.zip))=0,'', IF(LENGTH(TRIM(CONCAT(pa.address, pa.city)))=0,"
    "'',CONCAT(', ', pa.zip)))   ) AS `deliveryaddress`, CONCAT(w.warehouseid,'') AS "
    "`warehouseid`, CONCAT(pa.partneraddressid,'') AS `partneraddressid`, "
    "CONCAT(d.documentissuedate,'') AS `documentissuedate`, CONCAT(p.code,'') AS `customerCode`, "
    "CONCAT(p.debtorcompanynumber,'') AS `customerPublicFundsUserNumber`, "
    "CONCAT(ds.estimateddeliveryend) AS `estimateddeliverydatetime`, "
    "CONCAT(ds.estimateddespatch) AS `estimateddespatchdatetime`, CONCAT(ds.actualdespatch) AS "
    "`actualdespatchdatetime`, CONCAT(u.firstname,' ',u.lastname) AS UserName FROM seodocument "
    "AS sd   LEFT JOIN document AS d ON sd.documentid = d.documentid   LEFT JOIN partner AS p ON "
    "d.partnerid = p.partnerid   LEFT JOIN warehouse AS w ON d.warehouseid = w.warehouseid   "
    "LEFT JOIN partneraddress AS pa ON d.partneraddressid = pa.partneraddressid  LEFT JOIN user "
    "AS u ON sd.userid=u.userid   LEFT JOIN documentshipment AS ds ON d.documentid = "
    "ds.documentid ");

inline const QString SEO_EVENTS = QStringLiteral("SELECT * FROM seoevent AS se");
inline const QString SEO_APPLICATION_RESPONSES =
    QStringLiteral("SELECT * FROM seoapplicationresponse AS sar");
inline const QString SEO_BUSINESS_MESSAGES =
    QStringLiteral("SELECT * FROM seobusinessmessage AS sbm");

} // namespace seo::sql
