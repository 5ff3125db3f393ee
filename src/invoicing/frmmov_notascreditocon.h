#pragma once
#include "invoicing/frmmov_notascreditocon_logica.h"
#include "shell/registro.h"
#include "ui/ventana.h"
#include "ui/ventanalista.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Nota de Credito/Debito": a credit or debit note against an invoice. The user picks the invoice
// (series and number), the note transaction of the invoice's currency and types the note's lines in
// frmMov_NotasCreditoDet1; "Imprimir" has the server issue the note ('07'), then certifies or signs and
// prints it by the note profile (invoicing/despachonotas.h). Opened by the menu (VM8).
class frmMov_NotasCreditoCon : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmMov_NotasCreditoCon(const shell::ArgumentosVentana& argumentos = {});

public slots:
    // Reads the note's lines again ('21') into lvData and TotalNC.
    void GetNCRDet();
    void Imprimir();
    void ReImprimir();
    // Back to an empty note for the same invoice series.
    void LimpiarNota();

    // The list's keys: Insert adds a line, Enter changes the selected one, Delete removes it.
    void AgregarLinea();
    void ModificarLinea();
    void EliminarLinea();

protected:
    void alAbrir() override;
    void alReactivar() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void construir();
    void abrirLinea(bool nueva, const frmMov_NotasCreditoConLogica::Linea& linea);
    // The invoice check: true when the invoice was found and loaded (the invoice-valid flag).
    bool RevisarFactura(bool alSalir);
    bool CargarFactura();
    bool AsignarNumeroNota();
    int idNota() const;

    QComboBox* Serie_ = nullptr;
    QLineEdit* Numero_ = nullptr;
    QLabel* tNombre_ = nullptr;
    QLabel* Fecha_ = nullptr;
    QLabel* IdMoneda_ = nullptr;
    QLabel* Moneda_ = nullptr;
    QLabel* Valor_ = nullptr;
    QComboBox* SerieNC_ = nullptr;
    QLabel* IdNC_ = nullptr;
    // Made where the form is laid out, so the focus chain runs as the form reads.
    std::unique_ptr<ui::Lista<frmMov_NotasCreditoConLogica::Linea>> lvData_;
    QLabel* TotalNC_ = nullptr;

    bool facturaValida_ = false;    // set by the last invoice check that found the invoice
    QString numeroRevisado_;        // the number the last check read
    QString monedaNC_;       // the currency SerieNC was last filled for
    bool emitida_ = false;   // '07' accepted: the lines stay as issued
};

// "Detalle de Linea de Nota de Credito": one line of the note, centred on the note form. Enter in Valor
// saves ('05' new, '06' change) and closes; the note form re-reads its lines when it comes back. A
// refusal is shown and the dialog stays as typed.
class frmMov_NotasCreditoDet1 : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        bool nueva = true;
        int idNota = 0;
        qint64 idTabla = 0;                   // the line changed (its Tag); none for a new one
        QString cantidad, descripcion, valor;  // a changed line as the list shows it
    };
    static frmMov_NotasCreditoDet1* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmMov_NotasCreditoDet1(const Apertura& apertura);

public slots:
    void GrabarLinea();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Apertura apertura_;
    QLineEdit* Cantidad_ = nullptr;
    QLineEdit* Descripcion_ = nullptr;
    QLineEdit* Valor_ = nullptr;
};

// "Re impresion de documentos": finds an issued note by its receivables transaction and number ('46'),
// certifies or signs it when that was not done yet and prints it by the note profile. Opened by the
// note form's "Re Imprimir" when Parametros FEL or FeSV is "S"; stays open for the next document.
class frmMov_NotasCreditoRI : public ui::Ventana {
    Q_OBJECT
public:
    // The note is typed here: nothing to hand over.
    struct Apertura {};
    static frmMov_NotasCreditoRI* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmMov_NotasCreditoRI(const Apertura& apertura = {});

public slots:
    void Imprimir();

protected:
    void alAbrir() override;

private:
    QComboBox* CCTran_ = nullptr;
    QLineEdit* Numero_ = nullptr;
};
