#pragma once

#include <QString>

// The module's own texts: captions, prompts, log lines and error messages. They are part of the
// module and are not translated at run time. Names are those of the module's resource strings
// without their leading underscore (which C++ reserves). Texts with several places are filled
// with one multi-argument QString::arg call, so that a value containing "%2" stays as it is.
namespace seo::res {

inline const QString SEO_MOD_NAME = QStringLiteral("SEO");
inline const QString SEO_MOD_DESC = QStringLiteral("Upravljanje elektronskim otpremnicama");

// Document status captions.
inline const QString STATUS_PENDING_CAPTION = QStringLiteral("Na čekanju");
inline const QString STATUS_SENT_CAPTION = QStringLiteral("Poslato");
inline const QString STATUS_RECEIVED_CAPTION = QStringLiteral("Primljeno");
inline const QString STATUS_CANCELLED_CAPTION = QStringLiteral("Otkazano");
inline const QString STATUS_DELIVERED_CAPTION = QStringLiteral("Isporučeno");
inline const QString STATUS_DELIVERY_CONFIRMED_CAPTION = QStringLiteral("Fizički prijem");
inline const QString STATUS_ACCEPTED_CAPTION = QStringLiteral("Prihvaćeno");
inline const QString STATUS_SEIZED_CAPTION = QStringLiteral("Zaplenjeno");
inline const QString STATUS_REJECTED_CAPTION = QStringLiteral("Odbijeno");
inline const QString STATUS_FULFILLED_CAPTION = QStringLiteral("Usaglašeno");

// Outcome captions that belong to no status code.
inline const QString STATUS_ERROR_CAPTION = QStringLiteral("Greška");
inline const QString STATUS_SUCCESS_CAPTION = QStringLiteral("Uspešno");

// Event captions of the outcome of a request the company sent ("DocumentRequest.").
inline const QString STATUS_DR_PENDING_CAPTION = QStringLiteral("Zahtev na čekanju");
inline const QString STATUS_DR_FAILED_CAPTION = QStringLiteral("Zahtev nije uspeo");
inline const QString STATUS_DR_SUCCEDED_CAPTION = QStringLiteral("Zahtev je uspešan");

// Captions of the request kinds, by response code, as the history names a request.
inline const QString REQUEST_KIND_CANCELLATION_CAPTION = QStringLiteral("Storniranje otpremnice");
inline const QString REQUEST_KIND_SEIZURE_CAPTION = QStringLiteral("Zaplena");
inline const QString REQUEST_KIND_ACCEPTANCE_CAPTION = QStringLiteral("Prihvatanje prijemnice");
inline const QString REQUEST_KIND_REJECTION_CAPTION = QStringLiteral("Odbijanje prijemnice");
inline const QString REQUEST_KIND_TRANSSHIPMENT_CAPTION = QStringLiteral("Pretovar");
inline const QString REQUEST_KIND_DELIVERY_CAPTION = QStringLiteral("Fizički prijem");
inline const QString REQUEST_KIND_TRANSPORT_START_CAPTION = QStringLiteral("Početak vožnje");
inline const QString REQUEST_KIND_VEHICLE_CHANGE_CAPTION = QStringLiteral("Promena vozila");
// The history's title and the column of the request kind.
inline const QString SEO_HISTORY_TITLE = QStringLiteral("Istorija dokumenta");
inline const QString SEO_HISTORY_REQUEST_KIND = QStringLiteral("Vrsta zahteva");
inline const QString SEO_HISTORY_REQUEST_ID = QStringLiteral("Zahtev");

// Event captions of the company as supplier ("DespatchSupplier.").
inline const QString STATUS_DS_DA_CREATED_CAPTION = QStringLiteral("Otpremnica kreirana");
inline const QString STATUS_DS_DA_SENT_CAPTION = QStringLiteral("Otpremnica poslata");
inline const QString STATUS_DS_DA_CANCELLED_CAPTION = QStringLiteral("Otpremnica otkazana");
inline const QString STATUS_DS_TRANSSHIPMENT_CAPTION = QStringLiteral("Pretovar");
inline const QString STATUS_DS_TRANSPORTATION_STARTED_CAPTION = QStringLiteral("Početak vožnje");
inline const QString STATUS_DS_DELIVERY_CONFIRMED_CAPTION = QStringLiteral("Fizički prijem");
inline const QString STATUS_DS_DA_FULFILLED_CAPTION = QStringLiteral("Otpremnica usaglašena");
inline const QString STATUS_DS_RA_CREATED_CAPTION = QStringLiteral("Prijemnica kreirana");
inline const QString STATUS_DS_RA_RECEIVED_CAPTION = QStringLiteral("Prijemnica primljena");
inline const QString STATUS_DS_RA_ACCEPTED_CAPTION = QStringLiteral("Prijemnica prihvaćena");
inline const QString STATUS_DS_RA_REJECTED_CAPTION = QStringLiteral("Prijemnica odbijena");
inline const QString STATUS_DS_RA_CANCELLED_CAPTION = QStringLiteral("Prijemnica otkazana");

// Event captions of the company as customer ("DeliveryCustomer.").
inline const QString STATUS_DC_DA_CREATED_CAPTION = QStringLiteral("Otpremnica kreirana");
inline const QString STATUS_DC_DA_RECEIVED_CAPTION = QStringLiteral("Otpremnica primljena");
inline const QString STATUS_DC_DA_CANCELLED_CAPTION = QStringLiteral("Otpremnica otkazana");
inline const QString STATUS_DC_TRANSSHIPMENT_CAPTION = QStringLiteral("Pretovar");
inline const QString STATUS_DC_TRANSPORTATION_STARTED_CAPTION = QStringLiteral("Početak vožnje");
inline const QString STATUS_DC_DELIVERY_CONFIRMED_CAPTION = QStringLiteral("Fizički prijem");
inline const QString STATUS_DC_DA_FULFILLED_CAPTION = QStringLiteral("Otpremnica usaglašena");
inline const QString STATUS_DC_RA_CREATED_CAPTION = QStringLiteral("Prijemnica kreirana");
inline const QString STATUS_DC_RA_SENT_CAPTION = QStringLiteral("Prijemnica poslata");
inline const QString STATUS_DC_RA_ACCEPTED_CAPTION = QStringLiteral("Prijemnica prihvaćena");
inline const QString STATUS_DC_RA_REJECTED_CAPTION = QStringLiteral("Prijemnica odbijena");
inline const QString STATUS_DC_RA_CANCELLED_CAPTION = QStringLiteral("Prijemnica otkazana");

// Event captions of the company as carrier ("Carrier.").
inline const QString STATUS_C_DA_CREATED_CAPTION = QStringLiteral("Otpremnica kreirana");
inline const QString STATUS_C_DA_CANCELED_CAPTION = QStringLiteral("Otpremnica otkazana");
inline const QString STATUS_C_SHIPMENT_CREATED_CAPTION = QStringLiteral("Pošiljka kreirana");
inline const QString STATUS_C_SHIPMENT_CREATED_ON_TRANSSHIPMENT_CAPTION =
    QStringLiteral("Pošiljka kreirana prilikom pretovara");
inline const QString STATUS_C_SHIPMENT_REMOVED_ON_TRANSSHIPMENT_CAPTION =
    QStringLiteral("Pošiljka uklonjena prilikom pretovara");
inline const QString STATUS_C_SHIPMENT_UPDATE_ON_TRANSSHIPMENT_CAPTION =
    QStringLiteral("Pošiljka ažurirana prilikom pretovara");
inline const QString STATUS_C_TRANSPORTATION_STARTED_CAPTION = QStringLiteral("Početak vožnje");
inline const QString STATUS_C_DELIVERY_CONFIRMED_CAPTION = QStringLiteral("Fizički prijem");

// Search keys of the navigator and captions of the list's columns.
inline const QString SEO_TYPE = QStringLiteral("Tip");
inline const QString SEO_DIRECTION = QStringLiteral("Smer");
inline const QString SEO_DOC_NUMBER = QStringLiteral("Broj");
inline const QString SEO_INBOUND = QStringLiteral("Ulazni");
inline const QString SEO_OUTBOUND = QStringLiteral("Izlazni");
inline const QString SEO_THIRD_PARTY = QStringLiteral("Dodeljeni");
inline const QString SEO_TRANSACTIONINVOICEID = QStringLiteral("Ident. transak. dok.");
inline const QString SEO_DATE_FROM = QStringLiteral("Od datuma");
inline const QString SEO_DATE_TO = QStringLiteral("Do datuma");
inline const QString SEO_PARTNER = QStringLiteral("Partner");
inline const QString SEO_DESPATCHCODE = QStringLiteral("Šifra obj. otpreme");
inline const QString SEO_DELIVERYCODE = QStringLiteral("Šifra obj. odredišta");
inline const QString SEO_STATUS = QStringLiteral("Status");

// Faults in the arguments of a service call; meant for developers.
inline const QString SEO_DIRECTION_NOT_RECOGNISED = QStringLiteral("Direction not recognised.");
inline const QString SEO_DOCUMENT_TYPE_NOT_RECOGNISED =
    QStringLiteral("Document type not recognised.");
// "%1" is the downloaded file's name, "%2" why it is not kept.
inline const QString SEO_DOWNLOAD_REFUSED_FMT = QStringLiteral(
    "Preuzeta datoteka %1 nije sačuvana: %2\r\nLokalna datoteka je ostala kakva je bila.");
inline const QString SEO_DOWNLOAD_TOO_LARGE_FMT = QStringLiteral(
    "veća je od %1 MB, koliko dokument najviše može da ima.");
inline const QString SEO_DOWNLOAD_NOT_XML = QStringLiteral("nije ispravan XML dokument.");
inline const QString SEO_DOWNLOAD_NOT_PDF = QStringLiteral("nije PDF dokument.");
inline const QString SEO_FOLDER_CANNOT_BE_MADE_FMT = QStringLiteral(
    "Direktorijum %1 ne može da se napravi.");
// "%1" is the file, "%2" the system's reason.
inline const QString SEO_FILE_CANNOT_BE_WRITTEN_FMT = QStringLiteral(
    "Datoteka %1 ne može da se upiše: %2");
inline const QString SEO_UNKNOWN_RESOURCE_TYPE = QStringLiteral("Unknown resource type.");
inline const QString SEO_UNKNOWN_ROLE_TYPE = QStringLiteral("Unknown role type.");

inline const QString SEO_DOCUMENT_HAS_NO_SEOID =
    QStringLiteral("Dokument još nema identifikator transakcije na SEO-u.");

// "%1" is the HTTP status code; the service's detail text follows directly.
inline const QString HTTP_STATUS_CODE = QStringLiteral("HTTP Status Code %1 - ");
// "%1" is the detail text of the service's problem details.
inline const QString SEO_ERROR_OCCURRED_FMT = QStringLiteral("Došlo je do greške!\r\nDetalj: %1");

// The roles as the fetch log names them: "changes on ... loaded".
inline const QString SEO_INBOUND_DOCS = QStringLiteral("ulaznim dokumentima");
inline const QString SEO_OUTBOUND_DOCS = QStringLiteral("izlaznim dokumentima");
inline const QString SEO_THIRDPARTY_DOCS = QStringLiteral("dodeljenim dokumentima");
inline const QString SEO_REQUESTS = QStringLiteral("izmenama pošiljki");

// "%1" and "%2" are the start and end of the subscription.
inline const QString SEO_SUCCESSFULL_SUBSCRIPTION_MSG_FMT = QStringLiteral(
    "Uspešno ste se pretplatili na obaveštenja e-Otpremnice od %1 do %2.");
// "%1" is one of the role texts above.
inline const QString SEO_NO_NEW_EVENTS_MSG_FMT = QStringLiteral("Nisu pronađene promene na %1.");
inline const QString SEO_EVENTS_LOADED_MSG_FMT = QStringLiteral("Promene na %1 učitane.");
// "%1" is the document's number.
inline const QString SEO_XML_FILE_DOWNLOAD_SUCCESS_MSG_FMT =
    QStringLiteral("XML datoteka dokumenta %1 je uspešno preuzeta.");
// The end of a bulk XML download: "%1" documents read, "%2" not.
inline const QString SEO_XML_FILES_SUMMARY_FMT = QStringLiteral("Preuzeto: %1, grešaka: %2");
inline const QString SEO_GET_CHANGES_CALL_ERR =
    QStringLiteral("Došlo je do greške tokom komunikacije.");
inline const QString SEO_GET_CHAGES_START_TXT =
    QStringLiteral("Status: Prevlačenje promena je počelo.");
inline const QString SEO_GET_CHAGES_END_TXT =
    QStringLiteral("Status: Prevlačenje promena je završeno.");

// The small modal detail dialog.
inline const QString SEO_MODALDETAIL_ACTUEL_STATISTIC_CAP =
    QStringLiteral("Aktuelna statistika SEO dokumenata");
inline const QString SEO_MODALDETAIL_EXTERNAL_LINKS_CAP =
    QStringLiteral("Spoljašnje referentne veze");
inline const QString SEO_MODALDETAIL_ERROR_STATISTIC_CAP = QStringLiteral("Statistika grešaka");

// Local files.
inline const QString FILES_DIR_TITLE = QStringLiteral("Direktorijum datoteka");
inline const QString NO_XML_EVIDENCE_FOUND_MSG = QStringLiteral(
    "XML evidencija nije pronađena u povezanom lokalnom direktorijumu. "
    "Želite li je prvo preuzeti sa SEO-a?");
// "%1" is the file name.
inline const QString FILE_FOUND_FMT = QStringLiteral(
    "%1 je već u lokalnom direktorijumu. Da li želite da otvorite lokalnu datoteku?");
inline const QString PHARSING_XML_ERR =
    QStringLiteral("Došlo je do greške pri raščlanjivanju XML datoteke.");
// What the open-local-file question names each downloaded resource.
inline const QString SEO_RESOURCE_XML_CAP = QStringLiteral("XML representation");
inline const QString SEO_RESOURCE_SIGNATURE_CAP = QStringLiteral("Signature");
inline const QString SEO_RESOURCE_PDF_CAP = QStringLiteral("PDF representation");
// "%1" is the file's name.
inline const QString SEO_OPEN_NOT_DOCUMENT_FMT = QStringLiteral(
    "Datoteka „%1“ nije dokument (PDF, slika, XML, tekst ili kancelarijska datoteka) i mogla "
    "bi da pokrene program na ovom računaru.\r\nDa li želite da je ipak otvorite?");
inline const QString SEO_NO_EMBEDDED_FILES = QStringLiteral("XML dokument nema ugrađenih datoteka.");
inline const QString SEO_NO_EXTERNAL_LINKS =
    QStringLiteral("XML dokument nema spoljnih referentnih veza.");
// The detail form's lines of a receipt advice: why none are shown.
inline const QString SEO_RECEIPT_LINES_RECEIPT_ONLY =
    QStringLiteral("Primljene, manjkajuće i odbijene količine po stavkama ima samo prijemnica.");
inline const QString SEO_RECEIPT_LINES_NEED_XML =
    QStringLiteral("Preuzmite XML da biste videli stavke.");
inline const QString SEO_LINK_NOT_OPENED =
    QStringLiteral("Otvaraju se samo http i https veze; ova je prikazana samo kao tekst.");
// Import of a received despatch advice.
inline const QString SEO_DOC_IMPORT_CANCELED =
    QStringLiteral("Korisnik je otkazao radnju uvoza dokumenta.");
// "%1" is the new host document.
inline const QString SEO_DOC_IMPORT_SUCCESS_FMT = QStringLiteral("Uspešno uvezen dokument: %1 .");
inline const QString SEO_DOC_IMPORT_ERROR_FMT =
    QStringLiteral("Error happened with message generated: ");
// "%1" is the partner's name, "%2" its tax number.
inline const QString SEO_DOC_IMPORT_ADD_PARTNER_PROMPT = QStringLiteral(
    "Partner nije u bazi podataka.\r\n"
    "Da li želite da dodate %1 sa PIB-om %2 u bazu podataka?");
// "%1" is the differing detail, "%2" the stored value, "%3" the document's value. The two
// lines are separated by a line feed followed by a carriage return.
inline const QString SEO_DOC_IMPORT_UPDATE_PARTNER_PROMPT = QStringLiteral(
    "Informacije o '%1' u dokumentu koji uvozite razlikuju se od onih koje ste sačuvali.\n\r"
    "Da li želite da zamenite vrednost %2 iz vaše evidencije sa %3 koju daje dokument?");
inline const QString SEO_DOC_IMPORT_PARTNER_DETAILS_UPDATED =
    QStringLiteral("Detalji o partneru su uspešno ažurirani.");
// "%1" is the host document the row was linked to.
inline const QString SEO_IMPORT_LINKED_MEANWHILE_FMT = QStringLiteral(
    "Dokument je u međuvremenu povezan sa dokumentom %1 (verovatno na drugoj radnoj stanici), "
    "pa se ne uvozi ponovo.");
// "%1" is the kind the row expects.
inline const QString SEO_XML_WRONG_KIND_FMT = QStringLiteral(
    "XML datoteka ne sadrži %1, pa ne pripada ovom dokumentu.");
// "%1" is the number in the file, "%2" the row's.
inline const QString SEO_XML_WRONG_NUMBER_FMT = QStringLiteral(
    "XML datoteka sadrži dokument broj „%1“, a ovaj dokument je broj „%2“, pa ne pripada "
    "ovom dokumentu.");
// "%1" is the party ("dobavljača", "kupca"), "%2" the element that names it.
inline const QString SEO_IMPORT_PARTNER_WITHOUT_TAX_NUMBER_FMT = QStringLiteral(
    "XML datoteka ne navodi PIB %1 (%2/cac:Party/cac:PartyTaxScheme/cbc:CompanyID), pa se "
    "dokument ne uvozi.");
// The line above each question about a party: "%1" its role, "%2" its name, "%3" its tax
// number.
inline const QString SEO_IMPORT_PARTY_FMT = QStringLiteral("%1: %2, PIB %3");
inline const QString SEO_IMPORT_ROLE_SUPPLIER = QStringLiteral("Dobavljač");
inline const QString SEO_IMPORT_ROLE_CUSTOMER = QStringLiteral("Kupac");
inline const QString SEO_IMPORT_ROLE_CARRIER = QStringLiteral("Prevoznik");
inline const QString SEO_IMPORT_SUPPLIER = QStringLiteral("dobavljača");
inline const QString SEO_IMPORT_CUSTOMER = QStringLiteral("kupca");
inline const QString SEO_IMPORT_DESPATCH_ADVICE = QStringLiteral("otpremnicu");
inline const QString SEO_IMPORT_RECEIPT_ADVICE = QStringLiteral("prijemnicu");
inline const QString PARTNER_NUMBER = QStringLiteral("Matični broj");
inline const QString PARTNER_JBKJS = QStringLiteral("JBKJS");

// Options. "%1" is the address as typed.
inline const QString SEO_OPTIONS_BAD_SERVICE_URL_FMT = QStringLiteral(
    "Polje „Adresa servisa“: „%1“ nije adresa servisa. Upišite je u obliku "
    "https://server ili http://server:port.");
// "%1" is the chosen service.
inline const QString SEO_OPTIONS_NO_API_KEY_FMT = QStringLiteral(
    "Polje „API ključ“ je prazno: unesite ključ koji je firma dobila za servis „%1“.");

// The navigator's search for assigned documents while the carrier switch is off.
inline const QString SEO_ASSIGNED_NEED_CARRIER_STATUS = QStringLiteral(
    "Dokumenti dodeljeni firmi kao prevozniku prikazuju se samo kada je u opcijama modula "
    "uključen „Status prevoznika“.");

// "%1" is the file's whole path.
inline const QString SEO_NO_PROGRAM_OPENS_FMT = QStringLiteral(
    "Na ovom računaru nema programa koji otvara datoteku %1. Otvorite je programom po izboru.");

// Forms that run workers.
inline const QString THREAD_SAFE_WAIT_MESSAGE =
    QStringLiteral("Čeka se da se procesne niti prekinu.");
inline const QString STATUS_LOG_LIST_COLUMN_DATE = QStringLiteral("Datum");
inline const QString STATUS_LOG_LIST_COLUMN_MESSAGE = QStringLiteral("Statusna poruka");

// Linking SEO documents and host documents.
inline const QString SEO_DOC_ALLREADY_LINKED_WARNING = QStringLiteral(
    "Nemoguće izvršiti povezivanje jer je izabrani dokument već u vezi.");
// "%1" is the linked record's number.
inline const QString SEO_DOC_LINK_INFO_FMT =
    QStringLiteral("SEO zapis sa kojim je povezan ima broj: %1.");
inline const QString SEO_DOC_CHECK_EVIDENCE = QStringLiteral(
    "Molimo proverite evidenciju i raskinite druge veze pre no što pokušate da ga povežete sa "
    "ovom.");
inline const QString SEO_DOK_LINKING_WRONG_TYPE_WARNING =
    QStringLiteral("SEO zapisi mogu biti povezani samo sa dokumentima istog tipa i smera.");
inline const QString SEO_DOC_LINK_CHANGED_MEANWHILE = QStringLiteral(
    "Veza ovog SEO zapisa je u međuvremenu promenjena na drugom mestu. Otkažite izmenu, "
    "osvežite prikaz i pokušajte ponovo.");
inline const QString SEO_DOC_ALREADY_HAS_LINK = QStringLiteral(
    "SEO zapis je već povezan sa dokumentom. Raskinite tu vezu pre novog povezivanja.");
inline const QString SEO_DOC_UNLINK_NOT_ALLOWED = QStringLiteral(
    "Veza se raskida samo kod povezane ulazne otpremnice i povezane izlazne prijemnice.");
inline const QString SEO_DOC_LINKED_DOCUMENT_GONE =
    QStringLiteral("Izabrani dokument više ne postoji.");

// The detail form.
inline const QString SEO_DOC_NO_LONGER_LISTED = QStringLiteral(
    "Dokument više nije na listi: obrisan je ili ga trenutna pretraga ne obuhvata.");

// Status requests.
inline const QString DESPATCH_ADVICE_CANCELATION_COMMENT_CAP =
    QStringLiteral("Komentar o otkazivanju");
inline const QString DESPATCH_ADVICE_CANCELATION_COMMENT_PROMPT =
    QStringLiteral("Molimo unesite komentar za otkazivanje:");
inline const QString TRANSPORTATION_START = QStringLiteral("Početak vožnje");
// "%1" is the text that was to be read as a date.
inline const QString SEO_NOT_A_VALID_DATE_FMT =
    QStringLiteral("„%1“ nije ispravan datum (očekuje se gggg-mm-dd).");
inline const QString SEO_REQUEST_NEEDS_LINK = QStringLiteral(
    "Zahtev se šalje samo za dokument povezan sa dokumentom iz evidencije, po kojem se kasnije "
    "nalazi odgovor servisa. Najpre povežite ili uvezite dokument.");
// Why an action of the list or of the detail form cannot be used now, and what to do: its
// tool tip, its status-bar hint and seo-cli's refusal.
inline const QString SEO_REASON_SAVE_FIRST = QStringLiteral(
    "Dokument ima nesačuvane izmene: najpre ih primenite ili otkažite.");
// "%1" is the status the request needs, "%2" the document's status; both as captions.
inline const QString SEO_REASON_STATUS_FMT = QStringLiteral(
    "Zahtev se šalje za dokument u statusu „%1“, a ovaj je u statusu „%2“.");
inline const QString SEO_REASON_RECEIPT_ISSUE_DATE_UNKNOWN = QStringLiteral(
    "Odgovor navodi datum izdavanja prijemnice, a on još nije poznat: preuzmite njen XML "
    "(„Preuzmi XML“).");
inline const QString SEO_REASON_TRANSPORT_STARTED =
    QStringLiteral("Početak vožnje je već prijavljen.");
inline const QString SEO_REASON_TRANSPORT_NOT_STARTED = QStringLiteral(
    "Fizički prijem se prijavljuje posle početka vožnje, a početak još nije prijavljen.");
inline const QString SEO_REASON_REQUEST_AWAITED = QStringLiteral(
    "Prethodni zahtev iste vrste čeka ishod (vidi „Prihvatanje“ u istoriji). Ishod donose "
    "SEO promene; bez ishoda čekanje prestaje posle jednog dana.");
inline const QString SEO_REASON_CARRIER_NO_LINK = QStringLiteral(
    "Dokument dodeljen kompaniji kao prevozniku ne povezuje se sa dokumentom iz evidencije: "
    "povezuju se samo ulazni i izlazni dokumenti.");
inline const QString SEO_REASON_NOT_LINKED = QStringLiteral("Dokument nije povezan.");
inline const QString SEO_REASON_CARRIER_RECEIPT_ADVICE = QStringLiteral(
    "SEO ne daje prevozniku prijemnicu (ni XML, ni potpis, ni PDF, ni status): preuzimaju ih "
    "pošiljalac i primalac robe.");
inline const QString SEO_REASON_CARRIER_SIGNATURE = QStringLiteral(
    "SEO ne daje prevozniku potpis otpremnice; XML i PDF otpremnice se preuzimaju.");
inline const QString SEO_REASON_ALREADY_IMPORTED = QStringLiteral(
    "Dokument je već povezan sa dokumentom iz evidencije, pa se ne uvozi ponovo.");
inline const QString SEO_REASON_IMPORT_STATUS = QStringLiteral(
    "Odbijen ili otkazan dokument se ne uvozi.");
inline const QString SEO_REASON_IMPORT_NEEDS_XML = QStringLiteral(
    "Prijemnica se uvozi iz preuzetog XML-a: najpre preuzmite XML.");
inline const QString SEO_REASON_NOTHING_TO_APPLY = QStringLiteral("Nema izmena za primenu.");
inline const QString SEO_REASON_NO_DOCUMENTS_WITHOUT_DETAILS = QStringLiteral(
    "Na listi nema primljenih dokumenata čiji detalji tek treba da se pročitaju iz XML-a.");
inline const QString SEO_REASON_LIST_EMPTY = QStringLiteral(
    "Lista je prazna: preuzmite SEO promene ili promenite filter.");
inline const QString SEO_REASON_TAX_EXEMPTIONS = QStringLiteral(
    "Poreska oslobođenja vode se među poreskim stopama programa (stopa 0, naziv počinje sa "
    "„1“, opis sa „Oslobo“); uvoz dokumenta sam bira oslobođenje među njima.");
inline const QString SEO_CANCEL_CONFIRMATION =
    QStringLiteral("Da li zaista želite da stornirate otpremnicu?");
inline const QString SEO_REJECT_CONFIRMATION =
    QStringLiteral("Da li zaista želite da odbijete prijemnicu?");
// "%1" is the reason the user could not be stamped on the document.
inline const QString SEO_REQUEST_SENT_USER_NOT_STAMPED_FMT = QStringLiteral(
    "Zahtev je poslat, ali korisnik nije upisan na dokument: %1");
// "%1" is the request's identifier, "%2" what the connection said.
inline const QString SEO_REQUEST_OUTCOME_UNKNOWN_FMT = QStringLiteral(
    "Zahtev %1 je poslat, ali odgovor servisa nije stigao (%2).\r\n"
    "Ishod zahteva nije poznat: videće se posle sledećeg preuzimanja promena (SEO promene). "
    "Zahtev je zabeležen kao da čeka ishod i ne šalje se ponovo.");
inline const QString REQUEST_SUCCESSFULLY_SENT = QStringLiteral(
    "Zahtev je uspešno primljen od strane sistema. Čeka se obrada.\r\n"
    "Pozovite SEO promene da biste dobili rezultat prihvatanja.");

} // namespace seo::res
