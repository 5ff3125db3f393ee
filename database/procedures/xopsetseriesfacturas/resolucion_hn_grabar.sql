-- Stores a Honduras resolution for xopSetSeriesFacturas '03' (p_id NULL: new) and '06' (change).
-- The series row is locked first, so two resolutions of one series are never stored at once. An
-- active resolution may not overlap the range of the active one it replaces: those numbers were
-- authorized already. Activating one deactivates the others. Answers the refusal, or ''.
CREATE OR REPLACE FUNCTION resolucion_hn_grabar(
    p_id integer, p_usuario text, p_serie text, p_tipo text, p_inicial integer, p_final integer,
    p_fechainicial date, p_fechafinal date, p_alarma1 integer, p_alarma2 integer, p_establecimiento text,
    p_pemision text, p_codigodoc text, p_cai text, p_estado text)
RETURNS text LANGUAGE plpgsql AS $$
DECLARE
    v_tipo text := coalesce(nullif(btrim(p_tipo), ''), 'F');
    v_estado text := CASE WHEN btrim(coalesce(p_estado, '')) = '1' THEN '1' ELSE '0' END;
    r series_facturas_resoluciones%ROWTYPE;
    o series_facturas_resoluciones%ROWTYPE;
BEGIN
    IF NOT usuario_tiene_acceso(p_usuario, 'VC9') THEN
        RETURN texto_sin_acceso('VC9');
    END IF;
    PERFORM 1 FROM series_facturas WHERE serie = p_serie FOR UPDATE;
    IF NOT FOUND THEN
        RETURN 'LA SERIE ' || coalesce(p_serie, '') || ' NO EXISTE';
    END IF;
    IF btrim(coalesce(p_establecimiento, '')) = '' THEN RETURN 'EL ESTABLECIMIENTO ES OBLIGATORIO'; END IF;
    IF btrim(coalesce(p_pemision, '')) = '' THEN RETURN 'EL PUNTO DE EMISION ES OBLIGATORIO'; END IF;
    IF btrim(coalesce(p_codigodoc, '')) = '' THEN RETURN 'EL CODIGO DE DOCUMENTO ES OBLIGATORIO'; END IF;
    IF coalesce(p_inicial, 0) <= 0 THEN RETURN 'EL CORRELATIVO INICIAL NO PUEDE SER CERO'; END IF;
    IF coalesce(p_final, 0) < p_inicial THEN RETURN 'EL CORRELATIVO FINAL DEBE SER MAYOR AL INICIAL'; END IF;
    IF p_fechainicial IS NULL OR p_fechafinal IS NULL THEN RETURN 'INGRESE LAS FECHAS DE LA RESOLUCION'; END IF;
    IF p_fechafinal <= p_fechainicial THEN RETURN 'LA FECHA FINAL DEBE SER MAYOR A LA INICIAL'; END IF;
    IF p_alarma1 IS NULL OR p_alarma1 NOT BETWEEN p_inicial AND p_final THEN
        RETURN 'LA ALARMA DEBE ESTAR ENTRE EL RANGO AUTORIZADO';
    END IF;
    IF coalesce(p_alarma2, 0) < 0 THEN RETURN 'LA ALARMA DE DIAS NO PUEDE SER NEGATIVA'; END IF;
    IF length(btrim(coalesce(p_cai, ''))) <= 10 THEN RETURN 'EL CAI ES OBLIGATORIO'; END IF;

    IF p_id IS NOT NULL THEN
        SELECT * INTO r FROM series_facturas_resoluciones WHERE idresolucionhn = p_id FOR UPDATE;
        IF NOT FOUND OR r.serie <> p_serie THEN
            RETURN 'LA RESOLUCION ' || p_id || ' NO EXISTE EN LA SERIE ' || p_serie;
        END IF;
        IF resolucion_hn_usada(r) THEN
            RETURN 'LA RESOLUCION ' || p_id || ' YA TIENE FACTURAS EMITIDAS, NO SE PUEDE MODIFICAR';
        END IF;
    END IF;

    IF v_estado = '1' THEN
        SELECT * INTO o FROM series_facturas_resoluciones
        WHERE serie = p_serie AND tipo = v_tipo AND estado = '1' AND idresolucionhn IS DISTINCT FROM p_id
          AND int4range(inicial, final, '[]') && int4range(p_inicial, p_final, '[]');
        IF FOUND THEN
            RETURN 'EL RANGO ' || p_inicial || ' AL ' || p_final || ' SE TRASLAPA CON LA RESOLUCION ACTIVA '
                   || o.idresolucionhn || ' (' || o.inicial || ' AL ' || o.final || ')';
        END IF;
        UPDATE series_facturas_resoluciones SET estado = '0', idusuariomodifica = p_usuario, fechamodifica = localtimestamp
        WHERE serie = p_serie AND tipo = v_tipo AND estado = '1' AND idresolucionhn IS DISTINCT FROM p_id;
    END IF;

    IF p_id IS NULL THEN
        INSERT INTO series_facturas_resoluciones (serie, tipo, inicial, final, fechainicial, fechafinal, alarma1, alarma2,
                                                  establecimiento, pemision, codigodoc, cai, estado, idusuariocrea)
        VALUES (p_serie, v_tipo, p_inicial, p_final, p_fechainicial, p_fechafinal, p_alarma1, coalesce(p_alarma2, 0),
                btrim(p_establecimiento), btrim(p_pemision), btrim(p_codigodoc), btrim(p_cai), v_estado, p_usuario);
    ELSE
        UPDATE series_facturas_resoluciones SET
            inicial = p_inicial, final = p_final, fechainicial = p_fechainicial, fechafinal = p_fechafinal,
            alarma1 = p_alarma1, alarma2 = coalesce(p_alarma2, 0), establecimiento = btrim(p_establecimiento),
            pemision = btrim(p_pemision), codigodoc = btrim(p_codigodoc), cai = btrim(p_cai), estado = v_estado,
            idusuariomodifica = p_usuario, fechamodifica = localtimestamp
        WHERE idresolucionhn = p_id;
    END IF;
    RETURN '';
END $$;
