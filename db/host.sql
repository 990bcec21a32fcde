-- Tables of the host application that the despatch-note module reads and writes, as the
-- reference host keeps them. Safe to run again: nothing is dropped or emptied.
--
-- Conventions of the host:
--   document.documenttype  one letter: W despatch advice, J receipt advice, R invoice,
--                          Z credit note, A advance invoice, C charge
--   document.direction     1 outbound, -1 inbound, 0 neither (the opposite sign of the
--                          module's own seodirection)
--   product.producttype    R Roba, U Usluga, M Materijal, P Proizvod, L Poluproizvod,
--                          O Osnovno sredstvo, I Sitan inventar, T Trgovačka roba
--   'y' / 'n'              the host's yes/no flags (active, status, statement)
--
-- The import of a received document appends rows naming only some columns, so every other
-- column is NULL-able or has a default. There are no foreign keys: the module links rows by id
-- and may write a row before the row it refers to exists.

SET NAMES utf8mb4;

CREATE TABLE IF NOT EXISTS settings (section VARCHAR(100) NOT NULL, `key` VARCHAR(100) NOT NULL, `value` TEXT NULL, PRIMARY KEY (section, `key`))
    ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS `user` (
    userid     BIGINT       NOT NULL AUTO_INCREMENT,
    username   VARCHAR(50)  NOT NULL,
    firstname  VARCHAR(50)  NULL,
    lastname   VARCHAR(50)  NULL,
    email      VARCHAR(100) NULL,
    active     CHAR(1)      NOT NULL DEFAULT 'y',
    userts     DATETIME     NULL DEFAULT CURRENT_TIMESTAMP,
    PRIMARY KEY (userid),
    UNIQUE KEY uq_user_username (username)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS currency (
    currencyid BIGINT      NOT NULL AUTO_INCREMENT,
    code       VARCHAR(3)  NOT NULL,
    name       VARCHAR(50) NULL,
    -- 'primary' marks the home currency documents are kept in
    status     VARCHAR(20) NOT NULL DEFAULT 'active',
    PRIMARY KEY (currencyid),
    UNIQUE KEY uq_currency_code (code),
    KEY idx_currency_status (status)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS tax (
    taxid       BIGINT       NOT NULL AUTO_INCREMENT,
    name        VARCHAR(50)  NULL,
    description VARCHAR(255) NULL,
    -- rate in percent; several zero rates exist (exempt, not subject to tax)
    `value`     DECIMAL(6,2) NOT NULL DEFAULT 0,
    PRIMARY KEY (taxid),
    KEY idx_tax_value (`value`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS partner (
    partnerid           BIGINT       NOT NULL AUTO_INCREMENT,
    -- full registration name; documents carry names longer than the list shows
    name                VARCHAR(255) NULL,
    shortname           VARCHAR(150) NULL,
    partnertype         VARCHAR(50)  NULL,
    address             VARCHAR(150) NULL,
    additionaladdress   VARCHAR(150) NULL,
    addressline         VARCHAR(150) NULL,
    city                VARCHAR(100) NULL,
    -- the postal code as a number, as the import writes it
    zip                 INT          NULL,
    countrysubentity    VARCHAR(100) NULL,
    countryname         VARCHAR(100) NULL,
    countrycode         VARCHAR(10)  NULL,
    phone               VARCHAR(50)  NULL,
    fax                 VARCHAR(50)  NULL,
    -- tax identification number (PIB)
    code                VARCHAR(20)  NULL,
    -- registration number (matični broj)
    number              VARCHAR(20)  NULL,
    -- public-funds user number (JBKJS)
    debtorcompanynumber VARCHAR(20)  NULL,
    email               VARCHAR(100) NULL,
    contactperson       VARCHAR(100) NULL,
    active              CHAR(1)      NOT NULL DEFAULT 'y',
    partnerts           DATETIME     NULL DEFAULT CURRENT_TIMESTAMP,
    PRIMARY KEY (partnerid),
    KEY idx_partner_code (code),
    KEY idx_partner_name (name)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS partneraddress (
    partneraddressid BIGINT       NOT NULL AUTO_INCREMENT,
    partnerid        BIGINT       NULL,
    name             VARCHAR(100) NULL,
    address          VARCHAR(150) NULL,
    city             VARCHAR(100) NULL,
    zip              VARCHAR(10)  NULL,
    partneraddressts DATETIME     NULL DEFAULT CURRENT_TIMESTAMP,
    -- the object code under which the despatch-note service knows the place (last, where an
    -- upgraded database gets it too)
    code             VARCHAR(50)  NULL,
    PRIMARY KEY (partneraddressid),
    KEY idx_partneraddress_partnerid (partnerid)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;
ALTER TABLE partneraddress ADD COLUMN IF NOT EXISTS code VARCHAR(50) NULL;

CREATE TABLE IF NOT EXISTS warehouse (
    warehouseid          BIGINT       NOT NULL AUTO_INCREMENT,
    -- also the object code under which the despatch-note service knows the place
    code                 VARCHAR(50)  NULL,
    name                 VARCHAR(100) NULL,
    active               CHAR(1)      NOT NULL DEFAULT 'y',
    address              VARCHAR(150) NULL,
    city                 VARCHAR(100) NULL,
    zip                  VARCHAR(10)  NULL,
    globallocationnumber VARCHAR(20)  NULL,
    warehousets          DATETIME     NULL DEFAULT CURRENT_TIMESTAMP,
    PRIMARY KEY (warehouseid),
    KEY idx_warehouse_code (code),
    KEY idx_warehouse_gln (globallocationnumber)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS product (
    productid   BIGINT        NOT NULL AUTO_INCREMENT,
    code        VARCHAR(50)   NULL,
    name        VARCHAR(255)  NULL,
    producttype CHAR(1)       NOT NULL DEFAULT 'R',
    unit        VARCHAR(10)   NULL,
    barcode     VARCHAR(50)   NULL,
    taxid       BIGINT        NULL,
    price       DECIMAL(18,4) NOT NULL DEFAULT 0,
    active      CHAR(1)       NOT NULL DEFAULT 'y',
    productts   DATETIME      NULL DEFAULT CURRENT_TIMESTAMP,
    PRIMARY KEY (productid),
    KEY idx_product_barcode (barcode),
    KEY idx_product_code (code)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- A partner's own code and barcode of one of our products.
CREATE TABLE IF NOT EXISTS partnerproduct (
    partnerproductid BIGINT      NOT NULL AUTO_INCREMENT,
    partnerid        BIGINT      NOT NULL,
    productid        BIGINT      NOT NULL,
    code             VARCHAR(50) NULL,
    barcode          VARCHAR(50) NULL,
    PRIMARY KEY (partnerproductid),
    KEY idx_partnerproduct_code (partnerid, code),
    KEY idx_partnerproduct_barcode (partnerid, barcode)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- A licence plate "BG-123-AB" is kept as area "BG" and number "123AB".
CREATE TABLE IF NOT EXISTS vehicle (
    vehicleid          BIGINT       NOT NULL AUTO_INCREMENT,
    registrationarea   VARCHAR(10)  NULL,
    registrationnumber VARCHAR(20)  NULL,
    licenseplate       VARCHAR(20)  NULL,
    name               VARCHAR(100) NULL,
    active             CHAR(1)      NOT NULL DEFAULT 'y',
    PRIMARY KEY (vehicleid),
    KEY idx_vehicle_registration (registrationarea, registrationnumber)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- regcode / regtype: the number and the kind ("vozačka dozvola", "lična karta", "pasoš",
-- lower case) of the employee's identity document.
CREATE TABLE IF NOT EXISTS employee (
    employeeid BIGINT       NOT NULL AUTO_INCREMENT,
    firstname  VARCHAR(50)  NULL,
    lastname   VARCHAR(50)  NULL,
    jobtitle   VARCHAR(50)  NULL,
    regcode    VARCHAR(50)  NULL,
    regtype    VARCHAR(50)  NULL,
    email      VARCHAR(100) NULL,
    phone      VARCHAR(50)  NULL,
    active     CHAR(1)      NOT NULL DEFAULT 'y',
    PRIMARY KEY (employeeid),
    KEY idx_employee_reg (regcode, regtype)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- The last number given per document type, return flag, year and organisational unit: a new
-- number is taken by one atomic increment, so two workstations never get the same one.
CREATE TABLE IF NOT EXISTS documentnumber (
    documenttype VARCHAR(1) NOT NULL,
    docreturn    TINYINT(1) NOT NULL,
    `year`       SMALLINT   NOT NULL,
    unit         INT        NOT NULL,
    lastnumber   INT        NOT NULL,
    PRIMARY KEY (documenttype, docreturn, `year`, unit)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS document (
    documentid                  BIGINT       NOT NULL AUTO_INCREMENT,
    documenttype                VARCHAR(1)   NULL,
    direction                   SMALLINT     NOT NULL DEFAULT 0,
    -- an imported document's number is ours, " - " and the supplier's (up to 500 characters)
    number                      VARCHAR(600) NULL,
    documentdate                DATE         NULL,
    documentissuedate           DATE         NULL,
    valutedate                  DATE         NULL,
    partnerid                   BIGINT       NULL,
    partneraddressid            BIGINT       NULL,
    warehouseid                 BIGINT       NULL,
    documentcurrency            VARCHAR(3)   NULL,
    inputcurrency               VARCHAR(3)   NULL,
    status                      CHAR(1)      NOT NULL DEFAULT 'n',
    statement                   CHAR(1)      NOT NULL DEFAULT 'n',
    userid                      BIGINT       NULL,
    docreturn                   TINYINT(1)   NOT NULL DEFAULT 0,
    -- s seller, t carrier, p recipient, l personal pickup, d personal delivery
    shipmentmethodtype          CHAR(1)      NULL,
    thirdpartygoodsid           VARCHAR(100) NULL,
    orderreference              VARCHAR(255) NULL,
    originatordocumentreference VARCHAR(255) NULL,
    contractdocumentreference   VARCHAR(255) NULL,
    note                        TEXT         NULL,
    documentts                  DATETIME     NULL DEFAULT CURRENT_TIMESTAMP,
    PRIMARY KEY (documentid),
    KEY idx_document_type (documenttype, direction),
    KEY idx_document_partnerid (partnerid),
    KEY idx_document_warehouseid (warehouseid),
    KEY idx_document_issuedate (documentissuedate)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- One shipment per document: the document list joins it by documentid.
CREATE TABLE IF NOT EXISTS documentshipment (
    documentshipmentid    BIGINT        NOT NULL AUTO_INCREMENT,
    documentid            BIGINT        NOT NULL,
    shipmentname          VARCHAR(100)  NULL,
    grossweightunitname   VARCHAR(10)   NULL,
    grossweightvalue      DECIMAL(18,3) NULL,
    grossvolumeunitname   VARCHAR(10)   NULL,
    grossvolumevalue      DECIMAL(18,3) NULL,
    transporthandlingunit DECIMAL(18,3) NULL,
    deliveryinstructions  VARCHAR(1000) NULL,
    -- whole seconds: the list shows these as 19-character texts
    estimateddeliveryend  DATETIME      NULL,
    estimateddespatch     DATETIME      NULL,
    actualdespatch        DATETIME      NULL,
    documentshipmentts    DATETIME      NULL DEFAULT CURRENT_TIMESTAMP,
    PRIMARY KEY (documentshipmentid),
    UNIQUE KEY uq_documentshipment_documentid (documentid)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS documentshipmentstage (
    documentshipmentstageid   BIGINT       NOT NULL AUTO_INCREMENT,
    documentshipmentid        BIGINT       NOT NULL,
    shipmentstagename         VARCHAR(50)  NULL,
    loadingportdescription    VARCHAR(255) NULL,
    unloadingportdescription  VARCHAR(255) NULL,
    -- 0 when the carrier is not one of the partners
    carrierid                 BIGINT       NULL,
    driveremail               VARCHAR(100) NULL,
    driverfirstname           VARCHAR(50)  NULL,
    driverfamilyname          VARCHAR(50)  NULL,
    driverphone               VARCHAR(50)  NULL,
    identitydocumentreference VARCHAR(50)  NULL,
    identitydocumenttype      VARCHAR(50)  NULL,
    licenseplateid            VARCHAR(50)  NULL,
    vehicleid                 BIGINT       NULL,
    employeeid                BIGINT       NULL,
    documentshipmentstagets   DATETIME     NULL DEFAULT CURRENT_TIMESTAMP,
    PRIMARY KEY (documentshipmentstageid),
    KEY idx_documentshipmentstage_shipment (documentshipmentid)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Amount types (costtype, rebatetype, marginetype, specialrebatetype): 'P' percent.
CREATE TABLE IF NOT EXISTS documentitem (
    documentitemid    BIGINT        NOT NULL AUTO_INCREMENT,
    documentid        BIGINT        NOT NULL,
    productid         BIGINT        NULL,
    productname       VARCHAR(255)  NULL,
    sort              INT           NOT NULL DEFAULT 0,
    quantity          DECIMAL(18,4) NOT NULL DEFAULT 0,
    price             DECIMAL(18,4) NOT NULL DEFAULT 0,
    cost              DECIMAL(18,4) NOT NULL DEFAULT 0,
    costtype          CHAR(1)       NOT NULL DEFAULT 'P',
    rebate            DECIMAL(18,4) NOT NULL DEFAULT 0,
    rebatetype        CHAR(1)       NOT NULL DEFAULT 'P',
    margin            DECIMAL(18,4) NOT NULL DEFAULT 0,
    marginetype       CHAR(1)       NOT NULL DEFAULT 'P',
    specialrebate     DECIMAL(18,4) NOT NULL DEFAULT 0,
    specialrebatetype CHAR(1)       NOT NULL DEFAULT 'P',
    itemvalue         DECIMAL(18,4) NOT NULL DEFAULT 0,
    taxid             BIGINT        NULL,
    taxvalue          DECIMAL(6,2)  NULL,
    note              TEXT          NULL,
    documentitemts    DATETIME      NULL DEFAULT CURRENT_TIMESTAMP,
    PRIMARY KEY (documentitemid),
    KEY idx_documentitem_documentid (documentid, sort),
    KEY idx_documentitem_productid (productid)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;
