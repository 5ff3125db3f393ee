#pragma once
#include "customers/frmcat_clientesdata_logica.h"
#include "ui/ventanadatos.h"
#include "ui/ventanalista.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextEdit;

// "Clientes": creates or changes one customer, and shows its change log. A new window per opening,
// with what the opener states: `nuevo` creates a customer (no code); the Tag says who opens it: "" or
// "1" the customer list, "2" the order form's "+", "3" the quotation form's "+" (both hide "Crédito"
// and create the customer unblocked), "4" the customer information window (read-only: no "Grabar",
// "Crédito" hidden). The new customer's code is not handed back (the opener looks the customer up like
// any other).
class frmCat_ClientesData : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        bool nuevo = false;
        QString codigo;
        QString tag;
    };
    // Shows it over `origen`, which it disables unless told otherwise; with no opener it stands alone.
    static frmCat_ClientesData* Abrir(QWidget* origen, const Apertura& apertura, bool deshabilitar = true);
    explicit frmCat_ClientesData(const Apertura& apertura);

    bool nuevo() const { return nuevo_; }
    QString codigo() const;
    // The record as the window shows it now.
    frmCat_ClientesDataLogica::Cliente valores() const;

public slots:
    void Grabar();
    void CompletarCF();
    // A double-click on the principal address of a customer that has a code.
    void AbrirDireccion();

protected:
    void alAbrir() override;
    void alReactivar() override;
    // A double-click on the principal address opens its window.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void construir();
    QWidget* construirGenerales();
    QWidget* construirContactos();
    QWidget* construirCredito();
    QWidget* construirFactura();
    QWidget* construirHistorial();
    void abrir();
    void activar();
    void cargar();
    void mostrar(const frmCat_ClientesDataLogica::Cliente& c);
    void cargarHistorial();
    void unirLineas();
    void buscar(QLineEdit* caja, bool actividad);

    bool nuevo_;
    bool cargada_ = false;
    frmCat_ClientesDataLogica::Cliente inicial_;

    QTabWidget* tab_ = nullptr;
    QLineEdit* Codigo_ = nullptr;
    QLineEdit* Nombre_ = nullptr;
    QLineEdit* Direccion_ = nullptr;
    QLineEdit* Linea1_ = nullptr;
    QLineEdit* Linea2_ = nullptr;
    QLineEdit* Telefono_ = nullptr;
    QLineEdit* Fax_ = nullptr;
    QLineEdit* Nit_ = nullptr;
    QLineEdit* Nif_ = nullptr;
    QLineEdit* eMail_ = nullptr;
    QLineEdit* IdActividad_ = nullptr;
    QLineEdit* Giro_ = nullptr;
    QLineEdit* Fel_ = nullptr;
    QLineEdit* CardCode_ = nullptr;
    QComboBox* Vendedor_ = nullptr;
    QComboBox* IdSegmento_ = nullptr;
    QComboBox* IdCanal_ = nullptr;
    QPushButton* cmdCompletarCF_ = nullptr;
    QLineEdit* Contacto_ = nullptr;
    QLineEdit* Pagos_ = nullptr;
    QLineEdit* General_ = nullptr;
    QLineEdit* Financiero_ = nullptr;
    QLineEdit* Limite_ = nullptr;
    QLineEdit* Dias_ = nullptr;
    QLineEdit* Gracia_ = nullptr;
    QLineEdit* MAXD_ = nullptr;
    std::array<QCheckBox*, 6> cDPago_{};
    QCheckBox* chkDetDesc_ = nullptr;
    QLineEdit* FEIdTipoDocumento_ = nullptr;
    QLineEdit* FETipoDocumento_ = nullptr;
    QLineEdit* FENumeroDocumento_ = nullptr;
    ui::Lista<frmCat_ClientesDataLogica::Cambio> lvCambios_;
    QTextEdit* LogCambios_ = nullptr;
    QPushButton* btActualizar_ = nullptr;

    // The yes/no questions: the "Si" option of each and the group that starts with neither chosen.
    struct Pregunta {
        QRadioButton* si = nullptr;
        QRadioButton* no = nullptr;
        QButtonGroup* grupo = nullptr;
        bool respuesta() const;
        void responder(bool si);
        void limpiar();
        void habilitar(bool h);
    };
    Pregunta retenedor_, perceptor_, excento_, distribuidor_, bloqueado_, juridico_, roc_;
    Pregunta pregunta(QWidget* padre, const char* si, const char* no);

    ui::Auditoria* auditoria_ = nullptr;
};
