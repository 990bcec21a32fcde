-- Demo data; the sandbox's demo scenario may reuse the seoids of the seodocument rows below.
--
-- Every row has a fixed id and is written with REPLACE, so running the file again puts the
-- demo rows back as they are here without adding any. Rows the module adds later (merged
-- changes, imported documents) get ids above these and are left alone.
-- Times of the despatch-note tables are UTC; host dates are local.

SET NAMES utf8mb4;

-- The company using the module and the sandbox's API key, kept for a service at an own
-- address (the local sandbox).
REPLACE INTO settings (section, `key`, `value`) VALUES
    ('CompanyInfo', 'Name', 'Javor Promet d.o.o.'),
    ('CompanyInfo', 'Code', '104328974'),
    ('CompanyInfo', 'DebitorCompanyNumber', '10523'),
    ('SEO', 'ApiKey', 'sandbox-key'),
    ('SEO', 'ApiKeyService', 'Own');

REPLACE INTO `user` (userid, username, firstname, lastname, email, active) VALUES
    (1, 'mpetrovic', 'Marko', 'Petrović', 'marko.petrovic@javorpromet.rs', 'y'),
    (2, 'jjovanovic', 'Jelena', 'Jovanović', 'jelena.jovanovic@javorpromet.rs', 'y');

REPLACE INTO currency (currencyid, code, name, status) VALUES
    (1, 'RSD', 'Srpski dinar', 'primary'),
    (2, 'EUR', 'Evro', 'active'),
    (3, 'USD', 'Američki dolar', 'active');

-- Two zero rates: the exempt one is found by its name beginning with "1" and its description
-- beginning with "Oslobo".
REPLACE INTO tax (taxid, name, description, `value`) VALUES
    (1, 'Đ - 20%', 'Opšta stopa PDV 20%', 20.00),
    (2, 'E - 10%', 'Posebna stopa PDV 10%', 10.00),
    (3, '1 - Oslobođeno', 'Oslobođeno PDV-a sa pravom na odbitak prethodnog poreza', 0.00),
    (4, '2 - Nije predmet', 'Nije predmet oporezivanja PDV-om', 0.00);

REPLACE INTO partner (partnerid, name, shortname, partnertype, address, additionaladdress,
                      addressline, city, zip, countrysubentity, countryname, countrycode,
                      phone, fax, code, number, debtorcompanynumber, email, contactperson,
                      active) VALUES
    (1, 'Mlekara Šabac d.o.o.', 'Mlekara Šabac', 'Dobavljač', 'Hajduk Veljkova 15', NULL, NULL,
        'Šabac', 15000, 'Mačvanski okrug', 'Srbija', 'RS', '015 344 120', '015 344 121',
        '100874562', '21045674', NULL, 'prodaja@mlekarasabac.rs', 'Dragan Ilić', 'y'),
    (2, 'Pekara Kruna d.o.o.', 'Pekara Kruna', 'Kupac', 'Bulevar oslobođenja 102', NULL, NULL,
        'Novi Sad', 21000, 'Južnobački okrug', 'Srbija', 'RS', '021 455 870', NULL,
        '101212330', '20873123', NULL, 'nabavka@pekarakruna.rs', 'Milica Stojanović', 'y'),
    (3, 'Metalac Promet a.d.', 'Metalac Promet', 'Dobavljač', 'Kneza Aleksandra 212', NULL,
        NULL, 'Gornji Milanovac', 32300, 'Moravički okrug', 'Srbija', 'RS', '032 770 300',
        '032 770 301', '103567894', '17890233', NULL, 'office@metalacpromet.rs',
        'Zoran Pavlović', 'y'),
    (4, 'Tehnomarket d.o.o.', 'Tehnomarket', 'Kupac', 'Obrenovićeva 45', NULL, NULL, 'Niš',
        18000, 'Nišavski okrug', 'Srbija', 'RS', '018 523 410', NULL, '105987323', '08123454',
        NULL, 'info@tehnomarket.rs', 'Ivana Đorđević', 'y'),
    (5, 'Drvoprerada Zlatibor d.o.o.', 'Drvoprerada Zlatibor', 'Kupac/Dobavljač',
        'Dimitrija Tucovića 88', NULL, NULL, 'Užice', 31000, 'Zlatiborski okrug', 'Srbija', 'RS',
        '031 512 600', NULL, '107112334', '07234562', NULL, 'komercijala@dpzlatibor.rs',
        'Slobodan Marić', 'y'),
    (6, 'Transkop Logistika d.o.o.', 'Transkop', 'Prevoznik', 'Autoput za Zagreb 22', NULL,
        NULL, 'Novi Beograd', 11070, 'Grad Beograd', 'Srbija', 'RS', '011 220 4455', NULL,
        '108234565', '21567891', NULL, 'dispecer@transkop.rs', 'Vladimir Kostić', 'y'),
    (7, 'Brzi Kurir d.o.o.', 'Brzi Kurir', 'Prevoznik', 'Kralja Petra I 30', NULL, NULL,
        'Kragujevac', 34000, 'Šumadijski okrug', 'Srbija', 'RS', '034 300 150', NULL,
        '100456718', '17623456', NULL, 'kontakt@brzikurir.rs', 'Nenad Todorović', 'y'),
    (8, 'Agroprom Banat d.o.o.', 'Agroprom Banat', 'Dobavljač',
        'Kralja Aleksandra I Karađorđevića 7', NULL, NULL, 'Zrenjanin', 23000,
        'Srednjobanatski okrug', 'Srbija', 'RS', '023 561 780', NULL, '106677897', '20123787',
        NULL, 'prodaja@agroprombanat.rs', 'Gordana Radić', 'y'),
    (9, 'Građevinar Plus d.o.o.', 'Građevinar Plus', 'Kupac', 'Gradsko šetalište 18', NULL, NULL,
        'Čačak', 32000, 'Moravički okrug', 'Srbija', 'RS', '032 344 900', NULL, '101248902',
        '21789010', NULL, 'nabavka@gradjevinarplus.rs', 'Aleksandar Lazić', 'y'),
    (10, 'Dom zdravlja Valjevo', 'DZ Valjevo', 'Kupac', 'Sinđelićeva 62', NULL, NULL, 'Valjevo',
        14000, 'Kolubarski okrug', 'Srbija', 'RS', '014 294 000', NULL, '102765430', '08045674',
        '02571', 'nabavka@dzvaljevo.rs', 'Snežana Mitrović', 'y'),
    (11, 'Vinarija Fruška Gora d.o.o.', 'Vinarija Fruška Gora', 'Kupac/Dobavljač',
        'Mitropolita Stratimirovića 50', NULL, NULL, 'Sremski Karlovci', 21205,
        'Južnobački okrug', 'Srbija', 'RS', '021 881 450', NULL, '108901241', '21345090', NULL,
        'vinarija@vinarijafg.rs', 'Branislav Ćirić', 'y'),
    (12, 'Elektro Sistem d.o.o.', 'Elektro Sistem', 'Kupac', 'Korzo 8', NULL, NULL, 'Subotica',
        24000, 'Severnobački okrug', 'Srbija', 'RS', '024 555 310', NULL, '105612375',
        '21456704', NULL, 'office@elektrosistem.rs', 'Tamara Kovač', 'y');

REPLACE INTO partneraddress (partneraddressid, partnerid, name, address, city, zip) VALUES
    (1, 1, 'Sedište', 'Hajduk Veljkova 15', 'Šabac', '15000'),
    (2, 1, 'Pogon Majur', 'Majurski put 4', 'Majur', '15353'),
    (3, 2, 'Sedište', 'Bulevar oslobođenja 102', 'Novi Sad', '21000'),
    (4, 2, 'Objekat Liman', 'Narodnog fronta 12', 'Novi Sad', '21000'),
    (5, 3, 'Sedište', 'Kneza Aleksandra 212', 'Gornji Milanovac', '32300'),
    (6, 4, 'Sedište', 'Obrenovićeva 45', 'Niš', '18000'),
    (7, 4, 'Magacin Medijana', 'Bulevar Medijana 21', 'Niš', '18000'),
    (8, 5, 'Sedište', 'Dimitrija Tucovića 88', 'Užice', '31000'),
    (9, 6, 'Sedište', 'Autoput za Zagreb 22', 'Novi Beograd', '11070'),
    (10, 7, 'Sedište', 'Kralja Petra I 30', 'Kragujevac', '34000'),
    (11, 8, 'Sedište', 'Kralja Aleksandra I Karađorđevića 7', 'Zrenjanin', '23000'),
    (12, 9, 'Sedište', 'Gradsko šetalište 18', 'Čačak', '32000'),
    (13, 10, 'Sedište', 'Sinđelićeva 62', 'Valjevo', '14000'),
    (14, 11, 'Sedište', 'Mitropolita Stratimirovića 50', 'Sremski Karlovci', '21205'),
    (15, 12, 'Sedište', 'Korzo 8', 'Subotica', '24000'),
    (16, 9, 'Gradilište Ljubić', 'Cara Dušana 40', 'Čačak', '32000');

-- Warehouse codes are the object codes the service uses for our places.
REPLACE INTO warehouse (warehouseid, code, name, active, address, city, zip,
                        globallocationnumber) VALUES
    (1, 'CM01', 'Centralni magacin Zemun', 'y', 'Batajnički drum 14', 'Beograd', '11080',
        '8600000000011'),
    (2, 'MP02NS', 'Maloprodaja Novi Sad', 'y', 'Futoška 23', 'Novi Sad', '21000',
        '8600000000028'),
    (3, 'MG03NI', 'Magacin Niš', 'y', 'Bulevar Nemanjića 80', 'Niš', '18000', '8600000000035'),
    (4, 'MG04KG', 'Magacin Kragujevac', 'n', 'Kneza Miloša 41', 'Kragujevac', '34000',
        '8600000000042');

REPLACE INTO product (productid, code, name, producttype, unit, barcode, taxid, price,
                      active) VALUES
    (1, '10001', 'Mleko 2,8% m.m. 1 l', 'R', 'l', '8601000123458', 2, 119.99, 'y'),
    (2, '10002', 'Jogurt 2,8% m.m. 1 kg', 'R', 'kg', '8601000123465', 2, 164.99, 'y'),
    (3, '20001', 'Šerpa emajlirana 3 l', 'R', 'kom', '8603001543211', 1, 1890.00, 'y'),
    (4, '20002', 'Lonac inox 5 l', 'R', 'kom', '8603001543228', 1, 3450.00, 'y'),
    (5, '30001', 'Brašno T-500 1 kg', 'T', 'kg', '8604200770019', 2, 79.90, 'y'),
    (6, '30002', 'Suncokretovo ulje 1 l', 'T', 'l', '8604200770026', 2, 189.90, 'y'),
    (7, '40001', 'Daska jelova 24x100 mm', 'M', 'm3', '8605550003109', 1, 38500.00, 'y'),
    (8, '40002', 'Greda jelova 100x100 mm', 'M', 'm3', '8605550003116', 1, 41200.00, 'y'),
    (9, '40003', 'Lamperija smrča 12,5 mm', 'P', 'm2', '8605550003123', 1, 960.00, 'y'),
    (10, '50001', 'Vino Graševina 0,75 l', 'T', 'kom', '8607771200015', 1, 890.00, 'y'),
    (11, '60001', 'Euro paleta 1200x800 mm', 'I', 'kom', NULL, 4, 1450.00, 'y'),
    (12, '90001', 'Usluga prevoza', 'U', 'usl', NULL, 1, 0.00, 'y');

REPLACE INTO partnerproduct (partnerproductid, partnerid, productid, code, barcode) VALUES
    (1, 1, 1, 'MS-1001', '8601000123458'),
    (2, 1, 2, 'MS-1002', '8601000123465'),
    (3, 3, 3, 'MP-3L-EM', NULL),
    (4, 3, 4, 'MP-5L-IN', NULL),
    (5, 8, 5, 'AB-T500', NULL),
    (6, 8, 6, 'AB-ULJE1', NULL),
    (7, 5, 7, 'DZ-D24', NULL),
    (8, 5, 8, 'DZ-G100', NULL),
    (9, 11, 10, 'VFG-GRA075', '8607771200015');

REPLACE INTO vehicle (vehicleid, registrationarea, registrationnumber, licenseplate, name,
                      active) VALUES
    (1, 'BG', '123AB', 'BG-123-AB', 'Iveco Daily 35S14', 'y'),
    (2, 'BG', '4521KT', 'BG-4521-KT', 'Mercedes-Benz Actros 1845', 'y'),
    (3, 'NS', '078ZC', 'NS-078-ZC', 'Renault Master 2.3 dCi', 'y'),
    (4, 'NI', '332PA', 'NI-332-PA', 'MAN TGL 8.180', 'y'),
    (5, 'KG', '119MV', 'KG-119-MV', 'Fiat Ducato', 'n');

REPLACE INTO employee (employeeid, firstname, lastname, jobtitle, regcode, regtype, email,
                       phone, active) VALUES
    (1, 'Nikola', 'Nikolić', 'Vozač', '004512873', 'vozačka dozvola',
        'nikola.nikolic@javorpromet.rs', '064 112 3344', 'y'),
    (2, 'Petar', 'Petrović', 'Vozač', '003398124', 'vozačka dozvola',
        'petar.petrovic@javorpromet.rs', '063 554 2210', 'y'),
    (3, 'Miloš', 'Jovanović', 'Vozač', '005821736', 'vozačka dozvola',
        'milos.jovanovic@javorpromet.rs', '065 908 7711', 'y'),
    (4, 'Dejan', 'Stanković', 'Magacioner', '009876543', 'lična karta',
        'dejan.stankovic@javorpromet.rs', '062 334 8890', 'y');

-- Host documents: despatch advices (W), receipt advices (J), invoices (R) and credit notes
-- (Z), outbound (1) and inbound (-1). Document 7 goes to a public-funds user (JBKJS).
-- Documents 13 and 14 are not linked yet and can be linked in the demo (13 to an outbound
-- despatch advice, 14 to the inbound one from Metalac Promet).
REPLACE INTO document (documentid, documenttype, direction, number, documentdate,
                       documentissuedate, valutedate, partnerid, partneraddressid, warehouseid,
                       documentcurrency, inputcurrency, status, statement, userid, docreturn,
                       shipmentmethodtype, thirdpartygoodsid, orderreference,
                       originatordocumentreference, contractdocumentreference, note,
                       documentts) VALUES
    (1, 'W', 1, 'OT-0041/26', '2026-11-24', '2026-11-24', '2026-11-24', 2, 4, 1, 'RSD', 'RSD',
        'y', 'n', 1, 0, 's', NULL, 'NAR-2026-318', NULL, NULL, NULL, '2026-11-24 09:05:00'),
    (2, 'W', 1, 'OT-0042/26', '2026-11-25', '2026-11-25', '2026-11-25', 4, 7, 3, 'RSD', 'RSD',
        'y', 'n', 2, 0, 't', NULL, 'TM-PO-5521', NULL, 'UG-12/2026', NULL,
        '2026-11-25 10:40:00'),
    (3, 'W', -1, 'UO-0017/26 - MS-2026-0451', '2026-11-26', '2026-11-26', '2026-11-26', 1, 1,
        1, 'RSD', 'RSD', 'y', 'n', 1, 0, 't', NULL, 'NAR-2026-322', NULL, NULL, NULL,
        '2026-11-26 09:20:00'),
    (4, 'W', -1, 'UO-0018/26 - DZ-1187/2026', '2026-11-23', '2026-11-22', '2026-11-23', 5, 8, 2,
        'RSD', 'RSD', 'y', 'n', 2, 0, 's', NULL, 'NAR-2026-309', NULL, NULL, NULL,
        '2026-11-23 08:10:00'),
    (5, 'J', 1, 'PR-0009/26', '2026-11-29', '2026-11-29', '2026-11-29', 9, 16, 1, 'RSD', 'RSD',
        'y', 'n', 1, 0, NULL, NULL, NULL, 'OT-0038/26', NULL, NULL, '2026-11-29 11:15:00'),
    (6, 'J', -1, 'PR-0010/26', '2026-11-30', '2026-11-30', '2026-11-30', 8, 11, 2, 'RSD', 'RSD',
        'y', 'n', 2, 0, NULL, NULL, NULL, 'AB-2026-1098', NULL, NULL, '2026-11-30 14:40:00'),
    (7, 'W', 1, 'OT-0043/26', '2026-12-02', '2026-12-02', '2026-12-02', 10, 13, 1, 'RSD', 'RSD',
        'n', 'n', 1, 0, 's', NULL, 'JN 14/2026', NULL, 'UG-JN-14/2026', NULL,
        '2026-12-02 08:45:00'),
    (8, 'R', 1, 'FA-0187/26', '2026-11-24', '2026-11-24', '2026-12-09', 2, 3, 1, 'RSD', 'RSD',
        'y', 'y', 1, 0, NULL, NULL, 'NAR-2026-318', NULL, NULL, NULL, '2026-11-24 12:00:00'),
    (9, 'R', -1, 'UF-0093/26 - 2026-4512', '2026-11-26', '2026-11-26', '2026-12-11', 1, 1, 1,
        'RSD', 'RSD', 'y', 'y', 2, 0, NULL, NULL, NULL, NULL, NULL, NULL, '2026-11-26 13:30:00'),
    (10, 'Z', 1, 'KO-0012/26', '2026-11-28', '2026-11-28', '2026-11-28', 4, 6, 3, 'RSD', 'RSD',
        'y', 'n', 2, 1, NULL, NULL, NULL, 'FA-0179/26', NULL,
        'Povrat oštećene robe po reklamaciji br. 44.', '2026-11-28 10:05:00'),
    (11, 'Z', -1, 'UKO-0004/26 - KO-2026-0031', '2026-11-27', '2026-11-27', '2026-11-27', 3, 5,
        1, 'RSD', 'RSD', 'y', 'n', 1, 0, NULL, NULL, NULL, 'MP-22512', NULL, NULL,
        '2026-11-27 15:25:00'),
    (12, 'R', 1, 'FA-0188/26', '2026-11-30', '2026-11-30', '2026-12-30', 10, 13, 1, 'RSD',
        'RSD', 'y', 'n', 1, 0, NULL, NULL, 'JN 12/2026', NULL, 'UG-JN-12/2026', NULL,
        '2026-11-30 09:00:00'),
    (13, 'W', 1, 'OT-0044/26', '2026-12-03', '2026-12-03', '2026-12-03', 9, 16, 1, 'RSD', 'RSD',
        'n', 'n', 2, 0, 's', NULL, 'GP-NAR-219', NULL, NULL, NULL, '2026-12-03 07:55:00'),
    (14, 'W', -1, 'UO-0019/26 - MP-22871', '2026-11-28', '2026-11-27', '2026-11-28', 3, 5, 1,
        'RSD', 'RSD', 'y', 'n', 1, 0, 't', NULL, 'NAR-2026-315', NULL, NULL, NULL,
        '2026-11-28 13:10:00');

REPLACE INTO documentshipment (documentshipmentid, documentid, shipmentname,
                               grossweightunitname, grossweightvalue, grossvolumeunitname,
                               grossvolumevalue, transporthandlingunit, deliveryinstructions,
                               estimateddeliveryend, estimateddespatch, actualdespatch) VALUES
    (1, 1, 'POS-2026-1141', 'KGM', 640.000, 'MTQ', 2.400, 2,
        'Istovar na rampi 2, najava 30 minuta pre dolaska.', '2026-11-24 14:00:00',
        '2026-11-24 09:30:00', '2026-11-24 09:45:00'),
    (2, 2, 'POS-2026-1142', 'KGM', 1180.500, 'MTQ', 4.100, 3, 'Pozvati magacin pre istovara.',
        '2026-11-26 16:00:00', '2026-11-26 08:00:00', '2026-11-26 08:30:00'),
    (3, 3, 'MS-POS-0451', 'KGM', 820.000, 'MTQ', 1.900, 4, 'Roba u hladnom lancu, 2-6 °C.',
        '2026-11-26 12:00:00', '2026-11-26 07:00:00', '2026-11-26 08:15:00'),
    (4, 4, 'DZ-POS-1187', 'KGM', 5400.000, 'MTQ', 9.600, 6, NULL, '2026-11-23 15:00:00',
        '2026-11-22 13:00:00', '2026-11-22 13:40:00'),
    (5, 5, 'POS-2026-1138', 'KGM', 350.000, NULL, NULL, 1, NULL, NULL, NULL, NULL),
    (6, 6, 'AB-POS-1098', 'KGM', 2000.000, 'MTQ', 3.000, 2, NULL, NULL, NULL, NULL),
    (7, 7, 'POS-2026-1150', 'KGM', 210.000, 'MTQ', 0.800, 1, 'Isporuka na adresu kupca.',
        '2026-12-03 12:00:00', '2026-12-03 08:00:00', NULL),
    (13, 13, 'POS-2026-1151', 'KGM', 2300.000, 'MTQ', 5.200, 4, 'Istovar na gradilištu.',
        '2026-12-04 11:00:00', '2026-12-04 07:00:00', NULL),
    (14, 14, 'MP-POS-22871', 'KGM', 420.000, 'MTQ', 1.100, 2, NULL, '2026-11-28 12:00:00',
        '2026-11-27 14:00:00', '2026-11-27 14:20:00');

REPLACE INTO documentshipmentstage (documentshipmentstageid, documentshipmentid,
                                    shipmentstagename, loadingportdescription,
                                    unloadingportdescription, carrierid, driveremail,
                                    driverfirstname, driverfamilyname, driverphone,
                                    identitydocumentreference, identitydocumenttype,
                                    licenseplateid, vehicleid, employeeid) VALUES
    (1, 1, '1', 'Beograd: Centralni magacin Zemun', 'Novi Sad: objekat Liman', 0,
        'nikola.nikolic@javorpromet.rs', 'Nikola', 'Nikolić', '064 112 3344', '004512873',
        'Vozačka dozvola', 'BG123AB', 1, 1),
    (2, 2, '1', 'Niš: Magacin Niš', 'Kragujevac: pretovarni terminal', 7, NULL, 'Stefan',
        'Milić', '066 210 4455', '007711235', 'Vozačka dozvola', 'KG2207NT', NULL, NULL),
    (3, 2, '2', 'Kragujevac: pretovarni terminal', 'Niš: Magacin Medijana', 7, NULL, 'Ivan',
        'Popović', '066 210 4456', '006652198', 'Vozačka dozvola', 'KG0914NT', NULL, NULL),
    (4, 3, '1', 'Majur: pogon Mlekare Šabac', 'Beograd: Centralni magacin Zemun', 6,
        'vozac.transkop@transkop.rs', 'Goran', 'Savić', '063 441 9020', '002215478',
        'Vozačka dozvola', 'BG4521KT', NULL, NULL),
    (5, 4, '1', 'Užice: pilana Drvoprerada Zlatibor', 'Novi Sad: Maloprodaja', 5, NULL,
        'Milan', 'Marić', '064 773 1100', '008812034', 'Vozačka dozvola', 'UE044DZ', NULL,
        NULL),
    (6, 7, '1', 'Beograd: Centralni magacin Zemun', 'Valjevo: Sinđelićeva 62', 0,
        'petar.petrovic@javorpromet.rs', 'Petar', 'Petrović', '063 554 2210', '003398124',
        'Vozačka dozvola', 'NS078ZC', 3, 2),
    (7, 13, '1', 'Beograd: Centralni magacin Zemun', 'Čačak: gradilište Ljubić', 0,
        'milos.jovanovic@javorpromet.rs', 'Miloš', 'Jovanović', '065 908 7711', '005821736',
        'Vozačka dozvola', 'BG123AB', 1, 3),
    (8, 14, '1', 'Gornji Milanovac: Metalac Promet', 'Beograd: Centralni magacin Zemun', 7,
        NULL, 'Stefan', 'Milić', '066 210 4455', '007711235', 'Vozačka dozvola', 'KG2207NT',
        NULL, NULL);

REPLACE INTO documentitem (documentitemid, documentid, productid, productname, sort, quantity,
                           price, itemvalue, taxid, taxvalue, note) VALUES
    (1, 1, 5, 'Brašno T-500 1 kg', 1, 400, 79.90, 31960.00, 2, 10.00, NULL),
    (2, 1, 6, 'Suncokretovo ulje 1 l', 2, 120, 189.90, 22788.00, 2, 10.00, NULL),
    (3, 2, 3, 'Šerpa emajlirana 3 l', 1, 60, 1890.00, 113400.00, 1, 20.00, NULL),
    (4, 2, 4, 'Lonac inox 5 l', 2, 40, 3450.00, 138000.00, 1, 20.00, NULL),
    (5, 2, 11, 'Euro paleta 1200x800 mm', 3, 3, 1450.00, 4350.00, 4, 0.00, 'Povratna ambalaža'),
    (6, 3, 1, 'Mleko 2,8% m.m. 1 l', 1, 480, 98.50, 47280.00, 2, 10.00, NULL),
    (7, 3, 2, 'Jogurt 2,8% m.m. 1 kg', 2, 240, 132.00, 31680.00, 2, 10.00, NULL),
    (8, 4, 7, 'Daska jelova 24x100 mm', 1, 6.5, 31200.00, 202800.00, 1, 20.00, NULL),
    (9, 4, 8, 'Greda jelova 100x100 mm', 2, 4, 33800.00, 135200.00, 1, 20.00, NULL),
    (10, 5, 9, 'Lamperija smrča 12,5 mm', 1, 180, 960.00, 172800.00, 1, 20.00, NULL),
    (11, 6, 5, 'Brašno T-500 1 kg', 1, 1500, 61.40, 92100.00, 2, 10.00, NULL),
    (12, 6, 6, 'Suncokretovo ulje 1 l', 2, 480, 152.00, 72960.00, 2, 10.00, NULL),
    (13, 7, 4, 'Lonac inox 5 l', 1, 25, 3450.00, 86250.00, 1, 20.00, NULL),
    (14, 8, 5, 'Brašno T-500 1 kg', 1, 400, 79.90, 31960.00, 2, 10.00, NULL),
    (15, 8, 6, 'Suncokretovo ulje 1 l', 2, 120, 189.90, 22788.00, 2, 10.00, NULL),
    (16, 9, 1, 'Mleko 2,8% m.m. 1 l', 1, 480, 98.50, 47280.00, 2, 10.00, NULL),
    (17, 9, 2, 'Jogurt 2,8% m.m. 1 kg', 2, 240, 132.00, 31680.00, 2, 10.00, NULL),
    (18, 10, 3, 'Šerpa emajlirana 3 l', 1, -4, 1890.00, -7560.00, 1, 20.00,
        'Oštećena emajl prevlaka'),
    (19, 11, 4, 'Lonac inox 5 l', 1, -2, 2980.00, -5960.00, 1, 20.00, NULL),
    (20, 12, 12, 'Usluga prevoza', 1, 1, 12500.00, 12500.00, 1, 20.00,
        'Prevoz medicinskog potrošnog materijala'),
    (21, 12, 10, 'Vino Graševina 0,75 l', 2, 12, 890.00, 10680.00, 1, 20.00, NULL),
    (22, 13, 7, 'Daska jelova 24x100 mm', 1, 8, 38500.00, 308000.00, 1, 20.00, NULL),
    (23, 13, 9, 'Lamperija smrča 12,5 mm', 2, 120, 960.00, 115200.00, 1, 20.00, NULL),
    (24, 14, 3, 'Šerpa emajlirana 3 l', 1, 100, 1420.00, 142000.00, 1, 20.00, NULL),
    (25, 14, 4, 'Lonac inox 5 l', 2, 60, 2980.00, 178800.00, 1, 20.00, NULL);

-- SEO documents: every status, both types and all three directions. Rows with a documentid
-- show the host document's number and addresses; the others their own number, object codes
-- and partnername. Row 5 (received, no partner yet) enables the bulk XML download; row 9 keeps
-- an old-style 0 for "not linked".
REPLACE INTO seodocument (seodocumentid, seoid, type, seodirection, number, documentid, status,
                          statusdate, userid, deliveryaddressobjectcode,
                          despatchaddressobjectcode, isautogenerated, cancelreason,
                          transportationstartdate, deliveryconfirmationdateutc, seodocumentts,
                          partnername) VALUES
    (1, 'eb720f3a-0b50-4f52-90ff-8b66902fe863', 'W', -1, 'OT-0041/26', 1, 'Sent',
        '2026-11-24 08:12:40', 1, 'KRUNA-LIMAN', 'CM01', 0, NULL, NULL, NULL,
        '2026-11-24 09:10:05', NULL),
    (2, '9e69f3ab-a30f-4875-81df-7567fa01f160', 'W', -1, 'OT-0042/26', 2, 'Delivery confirmed',
        '2026-11-27 14:05:11', 2, 'TM-MEDIJANA', 'MG03NI', 0, NULL, '2026-11-26 07:30:00',
        '2026-11-27 14:05:11', '2026-11-25 10:45:30', NULL),
    (3, 'efe0f99c-262b-431c-b1f4-798cb829ee80', 'W', -1, 'OT-0039/26', NULL, 'Cancelled',
        '2026-11-20 10:44:02', 1, 'TM-MEDIJANA', 'MG03NI', 0,
        'Pogrešno uneta količina na stavci 2.', NULL, NULL, '2026-11-20 09:58:00',
        'Tehnomarket d.o.o.'),
    (4, '22ca84d0-c534-4bf3-9298-70f2752df5f0', 'W', 1, 'MS-2026-0451', 3, 'Received',
        '2026-11-26 06:58:30', 1, 'CM01', 'MS-MAJUR', 0, NULL, '2026-11-26 07:15:00', NULL,
        '2026-11-26 08:01:12', NULL),
    (5, 'dbcc95d0-5e39-40ba-b758-060cce43b748', 'W', 1, 'AB-2026-1132', NULL, 'Received',
        '2026-12-01 09:15:00', NULL, 'MP02NS', 'AB-ZR-01', 0, NULL, NULL, NULL,
        '2026-12-01 10:20:41', NULL),
    (6, '5623240f-818f-475b-82c8-8b4688de7a58', 'W', 1, 'MP-22871', NULL, 'Delivered',
        '2026-11-28 12:40:00', NULL, 'CM01', 'MP-GM-01', 0, NULL, '2026-11-27 13:20:00', NULL,
        '2026-11-27 13:25:09', 'Metalac Promet a.d.'),
    (7, 'bf26947b-f0f3-4dbb-a162-9ca5b995383c', 'W', 1, 'DZ-1187/2026', 4, 'Fulfilled',
        '2026-11-23 16:20:00', 2, 'MP02NS', 'DZ-UE-01', 0, NULL, '2026-11-22 12:40:00',
        '2026-11-23 14:55:00', '2026-11-22 12:02:47', NULL),
    (8, '95d66162-b544-45e3-8566-6c3e78c04152', 'J', -1, 'PRIJ-311/26', 5, 'Received',
        '2026-11-29 10:02:00', 1, 'GP-LJUBIC', 'CM01', 0, NULL, NULL, NULL,
        '2026-11-29 11:03:20', NULL),
    (9, '088d7feb-fc14-4904-a991-5ce14d993935', 'J', -1, 'TM-PR-0871', 0, 'Accepted',
        '2026-11-22 09:00:00', 2, 'TM-MEDIJANA', 'MG03NI', 1, NULL, NULL, NULL,
        '2026-11-21 15:30:00', 'Tehnomarket d.o.o.'),
    (10, '975774fc-59c0-4f4c-a2dd-bd6fcbea1b23', 'J', 1, 'PR-0010/26', 6, 'Sent',
        '2026-11-30 13:45:00', 2, 'MP02NS', 'AB-ZR-01', 0, NULL, NULL, NULL,
        '2026-11-30 14:46:02', NULL),
    (11, 'c6c5a483-eff9-4ad0-bce5-2b37df5d0b30', 'W', 0, 'VFG-OT-2026-5531', NULL, 'Seized',
        '2026-11-21 11:11:00', 1, 'ES-SU-02', 'VFG-SK-01', 0, NULL, '2026-11-21 06:10:00', NULL,
        '2026-11-20 16:02:10', 'Vinarija Fruška Gora d.o.o.'),
    (12, 'a75a5424-1970-4f6b-a636-14c4c82d3c5a', 'J', 0, 'GP-PR-88/2026', NULL, 'Rejected',
        '2026-11-27 08:30:00', NULL, 'GP-LJUBIC', 'DZ-UE-01', 0, NULL, NULL, NULL,
        '2026-11-27 09:31:44', 'Drvoprerada Zlatibor d.o.o.'),
    (13, '8cae8952-d4e2-40f5-a986-b7f4905c121f', 'W', -1, 'OT-0043/26', 7, 'Pending',
        '2026-12-02 07:50:00', 1, 'DZV-01', 'CM01', 0, NULL, NULL, NULL,
        '2026-12-02 08:50:00', NULL);

-- Events of the documents above. Request outcomes (DocumentRequest.*) carry no advice
-- identifier and are found by the host document id at the start of requestId.
REPLACE INTO seoevent (seoeventid, type, requestId, `date`, despatchadviceid, receiptadviceid,
                       applicationresponseid, seoeventts) VALUES
    ('8adaf58d-4713-42ed-b73b-2a8b6de33b63', 'DespatchSupplier.DespatchAdviceCreated',
        '1-WO-261124-091000-W', '2026-11-24 08:10:05', 'eb720f3a-0b50-4f52-90ff-8b66902fe863',
        NULL, NULL, '2026-11-24 09:20:00'),
    ('83f13f16-1fba-46da-86e5-1aeb6c390996', 'DespatchSupplier.DespatchAdviceSent', NULL,
        '2026-11-24 08:12:40', 'eb720f3a-0b50-4f52-90ff-8b66902fe863', NULL, NULL,
        '2026-11-24 09:20:00'),
    ('e8446684-6778-4b58-9ef9-c3a6b63801f1', 'DocumentRequest.Pending',
        '1-WO-261125-101530-REQCA', '2026-11-25 09:15:31', NULL, NULL, NULL,
        '2026-11-25 10:30:00'),
    ('89bd84c5-cf28-498c-b445-97109a6511f6', 'DocumentRequest.Failed',
        '1-WO-261125-101530-REQCA', '2026-11-25 09:15:34', NULL, NULL, NULL,
        '2026-11-25 10:30:00'),
    ('17c70d80-a330-4f84-a21e-dc5fe9c9cd92', 'DespatchSupplier.DespatchAdviceSent', NULL,
        '2026-11-25 09:47:15', '9e69f3ab-a30f-4875-81df-7567fa01f160', NULL, NULL,
        '2026-11-25 11:00:00'),
    ('d3f0cf53-5a20-4d1f-96ba-36e68974f9e1', 'DocumentRequest.Pending',
        '2-WO-261126-083000-REQTS', '2026-11-26 07:30:01', NULL, NULL, NULL,
        '2026-11-26 09:00:00'),
    ('103fa2ca-f13d-445a-9152-1d6db0cbf180', 'DocumentRequest.Succeeded',
        '2-WO-261126-083000-REQTS', '2026-11-26 07:30:02', NULL, NULL,
        'd8c61091-12bc-4e84-9458-46ae2eb0730a', '2026-11-26 09:00:00'),
    ('1f8feb33-5cf6-46a7-8468-7a2d901b1770', 'DespatchSupplier.TransportationStarted',
        '2-WO-261126-083000-REQTS', '2026-11-26 07:30:05',
        '9e69f3ab-a30f-4875-81df-7567fa01f160', NULL, 'd8c61091-12bc-4e84-9458-46ae2eb0730a',
        '2026-11-26 09:00:00'),
    ('9c1b0d54-d3bd-492c-91f6-e542d0d31392', 'DespatchSupplier.DeliveryConfirmed', NULL,
        '2026-11-27 14:05:11', '9e69f3ab-a30f-4875-81df-7567fa01f160', NULL,
        'ecf73659-7f63-4d47-8e98-e10405def088', '2026-11-27 15:30:00'),
    ('d775dc11-b7e9-47b6-9501-58dfde271bbf', 'DespatchSupplier.DespatchAdviceCancelled', NULL,
        '2026-11-20 10:44:02', 'efe0f99c-262b-431c-b1f4-798cb829ee80', NULL,
        'c7053eb2-8f69-445f-9112-0347754210eb', '2026-11-20 12:00:00'),
    ('9de07890-5638-47ac-84fb-0492e5b2b780', 'DeliveryCustomer.DespatchAdviceReceived', NULL,
        '2026-11-26 06:58:30', '22ca84d0-c534-4bf3-9298-70f2752df5f0', NULL, NULL,
        '2026-11-26 08:00:00'),
    ('48559711-40dd-4c79-841c-d230ae424d0a', 'DeliveryCustomer.TransportationStarted', NULL,
        '2026-11-26 07:15:00', '22ca84d0-c534-4bf3-9298-70f2752df5f0', NULL, NULL,
        '2026-11-26 08:00:00'),
    ('a0b0be73-f1ba-4a4a-a942-f1b92522c84c', 'DeliveryCustomer.DespatchAdviceReceived', NULL,
        '2026-12-01 09:15:00', 'dbcc95d0-5e39-40ba-b758-060cce43b748', NULL, NULL,
        '2026-12-01 10:20:41'),
    ('794bc6d6-a2bc-4e66-8a37-d9057ea320cb', 'DeliveryCustomer.DespatchAdviceFulfilled', NULL,
        '2026-11-23 16:20:00', 'bf26947b-f0f3-4dbb-a162-9ca5b995383c', NULL, NULL,
        '2026-11-23 17:00:00'),
    ('4b206ce1-871c-4dd5-9609-f47bac7f72bf', 'DespatchSupplier.ReceiptAdviceReceived', NULL,
        '2026-11-29 10:02:00', 'bd808521-fb68-4828-baea-bc184e6e5b72',
        '95d66162-b544-45e3-8566-6c3e78c04152', NULL, '2026-11-29 11:03:20'),
    ('9b671504-b443-4a18-8164-06911b94649e', 'DespatchSupplier.ReceiptAdviceAccepted', NULL,
        '2026-11-22 09:00:00', 'b44fe970-380f-473c-beec-bb47eaa7b13b',
        '088d7feb-fc14-4904-a991-5ce14d993935', 'ba746eaf-b1c7-4d98-88e3-829570a4d4c6',
        '2026-11-22 10:00:00'),
    ('9ec46c99-3a18-4003-a0b2-5be24d9acb65', 'DeliveryCustomer.ReceiptAdviceSent', NULL,
        '2026-11-30 13:45:00', '96b398a7-4a39-4bbd-9f93-958500b5d04a',
        '975774fc-59c0-4f4c-a2dd-bd6fcbea1b23', NULL, '2026-11-30 14:46:02'),
    ('19542135-b23f-4d71-8dd7-e1a1d589d0a7', 'Carrier.DespatchAdviceCreated', NULL,
        '2026-11-20 15:02:00', 'c6c5a483-eff9-4ad0-bce5-2b37df5d0b30', NULL, NULL,
        '2026-11-20 16:02:10'),
    ('2bfe86b3-3c0f-44a2-a0c2-4469af501193', 'Carrier.TransportationStarted', NULL,
        '2026-11-21 06:10:00', 'c6c5a483-eff9-4ad0-bce5-2b37df5d0b30', NULL, NULL,
        '2026-11-21 12:00:00'),
    ('ee154923-7fc3-4bd6-b8c8-eaffdf9c6968', 'DocumentRequest.Pending', '7-WO-261202-085000-W',
        '2026-12-02 07:50:00', NULL, NULL, NULL, '2026-12-02 08:50:00');

-- Response codes: 1 cancellation, 3 receipt advice accepted, 6 delivery confirmed,
-- 7 transportation started.
REPLACE INTO seoapplicationresponse (applicationresponseid, responsetypecode, isAutogenerated,
                                     applicationresponsets) VALUES
    ('ba746eaf-b1c7-4d98-88e3-829570a4d4c6', '3', 0, '2026-11-22 10:00:00'),
    ('d8c61091-12bc-4e84-9458-46ae2eb0730a', '7', 0, '2026-11-26 09:00:00'),
    ('ecf73659-7f63-4d47-8e98-e10405def088', '6', 0, '2026-11-27 15:30:00'),
    ('c7053eb2-8f69-445f-9112-0347754210eb', '1', 0, '2026-11-20 12:00:00');

-- Why the cancellation of OT-0041/26 failed. A later merge replaces an event's messages under
-- new ids, so the demo messages are cleared by event before they are written again.
DELETE FROM seobusinessmessage WHERE seoeventid = '89bd84c5-cf28-498c-b445-97109a6511f6';
REPLACE INTO seobusinessmessage (seobusinessmessageid, seoeventid, code, severity,
                                xmlValidationCode, details, path, seobusinessmessagets) VALUES
    (1, '89bd84c5-cf28-498c-b445-97109a6511f6', 'XmlInvalid', 'Error', 'TYPE-CODE-02',
        'Vrednost elementa ResponseCode nije dozvoljena za trenutni status otpremnice.',
        '/ApplicationResponse/cac:DocumentResponse/cac:Response/cbc:ResponseCode',
        '2026-11-25 10:30:00'),
    (2, '89bd84c5-cf28-498c-b445-97109a6511f6', 'DocumentReferenceInvalid', 'Error', '',
        'Broj dokumenta "OT-0041/26" u referenci ne odgovara broju otpremnice.',
        '/ApplicationResponse/cac:DocumentResponse/cac:DocumentReference/cbc:ID',
        '2026-11-25 10:30:00');
