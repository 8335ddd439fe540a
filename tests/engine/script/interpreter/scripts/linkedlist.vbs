' expect: coda:10>20>30> 3
' expect: estratto:10 [t10] 2
' expect: testa:20 Nothing
' expect: lasciata:[t20 t30 t40]
' expect: vuota:True True
' expect: rovesciata:54321
' expect: fine:[t5 t4 t3 t2 t1]
' A queue and a list built from nodes linked by Set, walked until Nothing; a list dropped
' ends its nodes from the head on.
Dim uscite
Class Nodo
    Public Valore
    Public Prossimo
    Private Sub Class_Initialize()
        Set Prossimo = Nothing
    End Sub
    Private Sub Class_Terminate()
        uscite = Trim(uscite & " t" & Valore)
    End Sub
End Class
Class Coda
    Private m_testa, m_coda, m_n
    Private Sub Class_Initialize()
        Set m_testa = Nothing
        Set m_coda = Nothing
    End Sub
    Public Sub Accoda(v)
        Dim n
        Set n = New Nodo
        n.Valore = v
        If m_coda Is Nothing Then Set m_testa = n Else Set m_coda.Prossimo = n
        Set m_coda = n
        m_n = m_n + 1
    End Sub
    Public Function Estrai()
        If m_testa Is Nothing Then
            Estrai = Null
            Exit Function
        End If
        Estrai = m_testa.Valore
        Set m_testa = m_testa.Prossimo
        If m_testa Is Nothing Then Set m_coda = Nothing
        m_n = m_n - 1
    End Function
    Public Property Get Lunghezza()
        Lunghezza = m_n
    End Property
    Public Property Get Testa()
        Set Testa = m_testa
    End Property
    Public Function Elenco()
        Dim n
        Set n = m_testa
        Do Until n Is Nothing
            Elenco = Elenco & n.Valore & ">"
            Set n = n.Prossimo
        Loop
    End Function
End Class
Sub Main()
    Dim q, v, testa, n, prec, succ, i, t
    Set q = New Coda
    q.Accoda 10: q.Accoda 20: q.Accoda 30
    Scrivi "coda:" & q.Elenco() & " " & q.Lunghezza
    uscite = ""
    v = q.Estrai()
    Scrivi "estratto:" & v & " [" & uscite & "] " & q.Lunghezza
    q.Accoda 40
    Scrivi "testa:" & q.Testa.Valore & " " & TypeName(q.Testa.Prossimo.Prossimo.Prossimo)
    uscite = ""
    Set q = Nothing
    Scrivi "lasciata:[" & uscite & "]"
    Set q = New Coda
    Scrivi "vuota:" & IsNull(q.Estrai()) & " " & (q.Testa Is Nothing)
    Set testa = Nothing
    For i = 5 To 1 Step -1
        Set n = New Nodo
        n.Valore = i
        Set n.Prossimo = testa
        Set testa = n
    Next
    Set prec = Nothing
    Do Until n Is Nothing
        Set succ = n.Prossimo
        Set n.Prossimo = prec
        Set prec = n
        Set n = succ
    Loop
    Set testa = prec
    Set prec = Nothing
    Set n = testa
    Do Until n Is Nothing
        t = t & n.Valore
        Set n = n.Prossimo
    Loop
    Scrivi "rovesciata:" & t
    uscite = ""
    Set testa = Nothing
    Scrivi "fine:[" & uscite & "]"
End Sub
