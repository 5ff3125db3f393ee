-- Helpers of the credit and debit note procedures.

-- A new note for its user to build; its id.
CREATE OR REPLACE FUNCTION nota_nueva(p_usuario text) RETURNS integer LANGUAGE sql AS $$
    INSERT INTO ventasnotacredito (idusuario, estado) VALUES (p_usuario, 'B') RETURNING idncr
$$;

-- Whether the lines of a note may change: only while it is being built, and only by the user building it.
-- '' when they may, else the refusal. Locks the note, so the issue waits for a line change and not the
-- other way round.
CREATE OR REPLACE FUNCTION nota_editable(p_idncr integer, p_usuario text) RETURNS text LANGUAGE plpgsql AS $$
DECLARE
    n record;
BEGIN
    SELECT v.estado, v.idusuario, v.cxc_transaccion, v.numero INTO n FROM ventasnotacredito v WHERE v.idncr = p_idncr FOR UPDATE;
    IF NOT FOUND THEN
        RETURN 'LA NOTA ' || coalesce(p_idncr::text, '') || ' NO EXISTE';
    END IF;
    IF n.estado = 'E' THEN
        RETURN 'LA NOTA ' || n.cxc_transaccion || '-' || n.numero || ' YA FUE EMITIDA, SUS LINEAS NO SE PUEDEN MODIFICAR';
    END IF;
    IF n.estado <> 'B' THEN
        RETURN 'LA NOTA ' || p_idncr || ' ESTA ANULADA';
    END IF;
    IF n.idusuario <> p_usuario THEN
        RETURN 'LA NOTA ' || p_idncr || ' LA ESTA INGRESANDO EL USUARIO ' || n.idusuario;
    END IF;
    RETURN '';
END $$;

-- Whether a user may change or remove a line of a note: the right VM8, the line, then its note as
-- nota_editable reads it. '' or the refusal.
CREATE OR REPLACE FUNCTION nota_linea_editable(p_idtabla integer, p_usuario text) RETURNS text LANGUAGE plpgsql AS $$
DECLARE
    v_idncr integer;
BEGIN
    IF NOT usuario_tiene_acceso(p_usuario, 'VM8') THEN
        RETURN texto_sin_acceso('VM8');
    END IF;
    SELECT idncr INTO v_idncr FROM ventasnotacreditodet1 WHERE idtabla = p_idtabla;
    IF NOT FOUND THEN
        RETURN 'LA LINEA DE LA NOTA NO EXISTE';
    END IF;
    RETURN nota_editable(v_idncr, p_usuario);
END $$;

-- A line as the table can keep it: '' or the refusal.
CREATE OR REPLACE FUNCTION nota_revisar_linea(p_cantidad numeric, p_descripcion text, p_valor numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
        WHEN btrim(coalesce(p_descripcion, '')) = '' THEN 'La descripcion es Obligatoria'
        WHEN length(p_descripcion) > 100 THEN 'LA DESCRIPCION NO PUEDE PASAR DE 100 CARACTERES'
        WHEN p_cantidad IS NULL OR p_cantidad <= 0 THEN 'LA CANTIDAD DEBE SER MAYOR QUE CERO'
        WHEN p_cantidad >= 1e10 THEN 'LA CANTIDAD ES DEMASIADO GRANDE'
        WHEN p_valor IS NULL OR p_valor < 0 THEN 'EL VALOR NO PUEDE SER NEGATIVO'
        WHEN p_valor >= 1e12 THEN 'EL VALOR ES DEMASIADO GRANDE'
        ELSE '' END
$$;

-- Why an invoice cannot take a note ('' when it can): it must exist and be valid, and an electronic
-- invoice must be certified, since its note names the invoice's authorization.
CREATE OR REPLACE FUNCTION nota_motivo_factura(p_serie text, p_numero integer) RETURNS text LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN f.serie IS NULL THEN 'LA FACTURA ' || coalesce(p_serie, '') || '-' || coalesce(p_numero::text, '') || ' NO EXISTE'
        WHEN f.estado = 'A' THEN 'LA FACTURA ' || f.serie || '-' || f.numero || ' ESTA ANULADA'
        WHEN f.estadofel = 2 THEN 'LA FACTURA ' || f.serie || '-' || f.numero || ' FUE ANULADA ANTE EL CERTIFICADOR'
        WHEN f.estadofel = 0 AND s.face = 'S' AND d.idagencia = 'gt'
             AND EXISTS (SELECT 1 FROM parametros p WHERE p.parametro = 'FEL' AND btrim(p.valor) = 'S')
            THEN 'LA FACTURA ' || f.serie || '-' || f.numero || ' NO ESTA CERTIFICADA'
        ELSE '' END
    FROM (SELECT 1) AS uno
    CROSS JOIN sysdata d
    LEFT JOIN facturas_enc f ON f.serie = p_serie AND f.numero = p_numero
    LEFT JOIN series_facturas s ON s.serie = f.serie
$$;
